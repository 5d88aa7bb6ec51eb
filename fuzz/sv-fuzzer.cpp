//===- sv-fuzzer.cpp - libFuzzer target over textual sv IR ----------------===//
//
// The entry point of the fuzz target; FuzzSession.h says what it checks.
//
//===----------------------------------------------------------------------===//

#include "FuzzSession.h"

#include "mlir/Bytecode/BytecodeReader.h"
#include "llvm/Support/MemoryBuffer.h"

#include <cstddef>
#include <cstdint>
#include <string>

using namespace mlir;

/// The LLVM headers poison the unused tail of each allocator slab when our
/// code is built with ASan, but the uninstrumented libMLIR carves later
/// allocations out of the same slabs without unpoisoning them: that
/// bookkeeping is meaningless here and would report every such write.
extern "C" const char *__asan_default_options() {
  return "allow_user_poisoning=0";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  // MLIR's lexer reads the terminating NUL that a MemoryBuffer guarantees;
  // fuzz data has none, a std::string has.
  std::string text(reinterpret_cast<const char *>(data), size);
  // The target is the textual form. MLIR's bytecode reader trusts the counts
  // it reads and aborts on corrupt ones; our property encodings are covered
  // by the bytecode round trip of every input that verifies.
  if (isBytecode(llvm::MemoryBufferRef(text, "input")))
    return 0;
  vorel::fuzz::FuzzSession session;
  OwningOpRef<ModuleOp> module = session.parseInput(text);
  if (module)
    session.checkVerifiedModule(*module);
  return 0;
}
