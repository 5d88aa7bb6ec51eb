# -*- Python -*-
import os

import lit.formats
from lit.llvm import llvm_config

config.name = "VOREL"
config.test_format = lit.formats.ShTest(not llvm_config.use_lit_shell)
config.suffixes = [".mlir", ".test"]
config.test_source_root = os.path.dirname(__file__)
config.test_exec_root = os.path.join(config.vorel_obj_root, "test")
config.excludes = ["CMakeLists.txt", "lit.cfg.py", "lit.site.cfg.py.in",
                   "Inputs", "roundtrip.py"]

config.substitutions.append(("%vorel_src_root", config.vorel_src_root))
config.substitutions.append(("%python", "python3"))

llvm_config.with_environment("PATH", config.llvm_tools_dir, append_path=True)
llvm_config.with_environment("PATH", config.vorel_tools_dir, append_path=True)
llvm_config.use_default_substitutions()
llvm_config.add_tool_substitutions(["vorel-opt"], [config.vorel_tools_dir])
