# Installs the build tree BUILD_DIR into a fresh prefix under WORK_DIR, moves
# that prefix elsewhere (the package must be relocatable) and checks its
# layout. Then builds the client project in this directory, configured with
# VORELSV_DIR alone, once against the moved copy and once against the build
# tree, and runs its tools.
#
# Last, it builds the client that README.md quotes, its files copied out of
# the README as they stand, against the moved copy, and compares its
# driver's output with vorel-opt's.
#
#   cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DWORK_DIR=... -DGENERATOR=...
#         -DPYTHON=... -P check.cmake

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE code
                  OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    string(REPLACE ";" " " command "${ARGN}")
    message(FATAL_ERROR "failed (${code}): ${command}\n${out}\n${err}")
  endif()
  set(run_output "${out}" PARENT_SCOPE)
endfunction()

# Runs a command that must fail, keeping what it wrote to stderr.
function(run_failing)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE code
                  OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(code EQUAL 0)
    string(REPLACE ";" " " command "${ARGN}")
    message(FATAL_ERROR "succeeded, but must fail: ${command}\n${out}")
  endif()
  set(run_output "${err}" PARENT_SCOPE)
endfunction()

function(expect text what)
  string(FIND "${run_output}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${what}: no '${text}' in\n${run_output}")
  endif()
endfunction()

set(inputs ${SOURCE_DIR}/test/install/Inputs)
set(staged ${WORK_DIR}/staged)
set(prefix ${WORK_DIR}/moved)
file(REMOVE_RECURSE ${WORK_DIR})
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${staged})
file(RENAME ${staged} ${prefix})

# Nothing installed may name the source or build tree: text files by
# content, binaries by what they search at run time.
file(GLOB_RECURSE installed LIST_DIRECTORIES false ${prefix}/*)
foreach(file IN LISTS installed)
  if(file MATCHES "\\.(cmake|h|inc|td|md)$")
    file(READ ${file} content)
  else()
    execute_process(COMMAND readelf -d ${file} OUTPUT_VARIABLE content
                    ERROR_QUIET)
  endif()
  foreach(tree ${SOURCE_DIR} ${BUILD_DIR} ${staged})
    string(FIND "${content}" "${tree}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "${file} refers to ${tree}")
    endif()
  endforeach()
endforeach()

# A shared prefix gains one include directory, of the project's own name.
file(GLOB include_entries RELATIVE ${prefix}/include ${prefix}/include/*)
if(NOT include_entries STREQUAL "vorel")
  message(FATAL_ERROR "include/ holds '${include_entries}', not only vorel")
endif()
foreach(header sv/SVOps.h sv/SVStorageOps.h.inc sv/SVStorageOps.td
               sv/SVOpBase.td hw/HWOps.h hw/HWOps.h.inc hw/HWTypes.td)
  if(NOT EXISTS ${prefix}/include/vorel/${header})
    message(FATAL_ERROR "include/vorel/${header} is not installed")
  endif()
endforeach()

# Each library carries its version in its SONAME, with the usual links.
foreach(lib VORELSV VORELHW VORELComb VORELLTL VORELEmit VORELSupport)
  set(soname lib${lib}.so.0.1)
  foreach(link lib${lib}.so ${soname})
    if(NOT IS_SYMLINK ${prefix}/lib/${link})
      message(FATAL_ERROR "lib/${link} is not a symbolic link")
    endif()
  endforeach()
  run(readelf -d ${prefix}/lib/${soname})
  expect("Library soname: [${soname}]" "the SONAME of lib${lib}")
endforeach()

# The reference page: one heading per operation, each with its summary.
set(doc ${prefix}/share/doc/VORELSV/SVDialect.md)
if(NOT EXISTS ${doc})
  message(FATAL_ERROR "share/doc/VORELSV/SVDialect.md is not installed")
endif()
file(STRINGS ${doc} doc_lines)
set(documented 0)
set(summary_due "")
foreach(line IN LISTS doc_lines)
  if(summary_due AND NOT line STREQUAL "")
    if(NOT line MATCHES "^_.+_$")
      message(FATAL_ERROR "${summary_due} has no summary in ${doc}")
    endif()
    set(summary_due "")
  endif()
  if(line MATCHES "^### `sv\\.")
    math(EXPR documented "${documented} + 1")
    set(summary_due "${line}")
  endif()
endforeach()
foreach(section Operations Attributes Types Enums)
  file(STRINGS ${doc} heading REGEX "^## ${section}$")
  if(NOT heading)
    message(FATAL_ERROR "${doc} has no ${section} section")
  endif()
endforeach()

# The client, configured with VORELSV_DIR alone: MLIR is found where the
# package was built against it.
function(check_client package_dir build)
  run(${CMAKE_COMMAND} -S ${SOURCE_DIR}/test/install -B ${build}
      -G ${GENERATOR} -DCMAKE_BUILD_TYPE=Release -DVORELSV_DIR=${package_dir})
  run(${CMAKE_COMMAND} --build ${build})

  run(${build}/sv-client ${inputs}/design.mlir)
  expect("sv.always posedge %clk" "the parsed design")
  expect("%tap = sv.wire : !hw.inout<i8>" "the wire built through the API")
  expect("sv.assign %tap, %d {sv.attributes = [#sv.attribute<\"keep\">]} : i8"
         "the assignment built through the API")
  expect("probe.watch posedge %tap if @SYNTHESIS : !hw.inout<i8>"
         "the probe built through the API")
  expect("element type: i8" "getInOutElementType")
  expect("wire is an expression: 0" "isExpression")
  expect("assign has attributes: 1" "hasSVAttributes")
  expect("bytecode reads back the same" "the bytecode")
  expect("registered sv operations: ${documented}\n"
         "the reference page's operations (${documented})")

  run(${build}/probe-opt ${inputs}/probe.mlir)
  expect("probe.watch posedge %w if @SYNTHESIS : !hw.inout<i8>"
         "probe-opt")
  expect("probe.watch negedge %w : !hw.inout<i8>" "probe-opt")
  run_failing(${build}/probe-opt ${inputs}/probe-invalid.mlir)
  expect("'probe.watch' op operand #0 must be InOutType, but got 'i8'"
         "probe-opt on a non-inout operand")
endfunction()

check_client(${prefix}/lib/cmake/VORELSV ${WORK_DIR}/client)
check_client(${BUILD_DIR} ${WORK_DIR}/client-of-build-tree)

# The installed vorel-opt runs from the moved prefix too.
run(${prefix}/bin/vorel-opt --canonicalize ${inputs}/design.mlir)
expect("sv.passign %r, %d : i8" "vorel-opt")

# The README's client: its CMakeLists.txt and driver as the README quotes
# them, around a one-operation dialect of the file names they use,
# configured with VORELSV_DIR alone.
set(readme_client ${WORK_DIR}/readme-client)
file(COPY ${SOURCE_DIR}/test/install/readme/ DESTINATION ${readme_client})
run(${PYTHON} ${SOURCE_DIR}/test/install/readme-files.py
    ${SOURCE_DIR}/README.md ${readme_client})
if(NOT run_output STREQUAL "CMakeLists.txt\nmy-opt.cpp\n")
  message(FATAL_ERROR "README.md quotes '${run_output}', "
                      "not CMakeLists.txt and my-opt.cpp")
endif()
run(${CMAKE_COMMAND} -S ${readme_client} -B ${readme_client}/build
    -G ${GENERATOR} -DVORELSV_DIR=${prefix}/lib/cmake/VORELSV)
run(${CMAKE_COMMAND} --build ${readme_client}/build)
set(my_opt ${readme_client}/build/my-opt)
run(${my_opt} ${inputs}/touch.mlir)
expect("my.touch %w : !hw.inout<i8>" "the README's driver on its dialect")
file(GLOB examples ${SOURCE_DIR}/examples/*.mlir)
foreach(example IN LISTS examples)
  run(${prefix}/bin/vorel-opt --canonicalize ${example})
  set(expected "${run_output}")
  run(${my_opt} --canonicalize ${example})
  if(NOT run_output STREQUAL expected)
    message(FATAL_ERROR "the README's driver on ${example} printed\n"
                        "${run_output}\nwhere vorel-opt printed\n${expected}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK_DIR})
