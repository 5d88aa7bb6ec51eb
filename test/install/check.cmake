# Installs the build tree BUILD_DIR into a fresh prefix under WORK_DIR, moves
# that prefix elsewhere (the package must be relocatable), builds the client
# project in this directory against the moved copy, and runs it over
# Inputs/design.mlir.
#
#   cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DWORK_DIR=... -DMLIR_PREFIX=...
#         -DGENERATOR=... -P check.cmake

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE code
                  OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    string(REPLACE ";" " " command "${ARGN}")
    message(FATAL_ERROR "failed (${code}): ${command}\n${out}\n${err}")
  endif()
  set(run_output "${out}" PARENT_SCOPE)
endfunction()

function(expect text what)
  string(FIND "${run_output}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${what}: no '${text}' in\n${run_output}")
  endif()
endfunction()

set(staged ${WORK_DIR}/staged)
set(prefix ${WORK_DIR}/moved)
file(REMOVE_RECURSE ${WORK_DIR})
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${staged})
file(RENAME ${staged} ${prefix})

# Nothing installed may name the source or build tree: text files by
# content, binaries by what they search at run time.
file(GLOB_RECURSE installed LIST_DIRECTORIES false ${prefix}/*)
foreach(file IN LISTS installed)
  if(file MATCHES "\\.(cmake|h|inc|td)$")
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

foreach(header sv/SVOps.h sv/SVStorageOps.h.inc sv/SVStorageOps.td
               hw/HWOps.h hw/HWOps.h.inc)
  if(NOT EXISTS ${prefix}/include/${header})
    message(FATAL_ERROR "include/${header} is not installed")
  endif()
endforeach()

run(${CMAKE_COMMAND} -S ${SOURCE_DIR}/test/install -B ${WORK_DIR}/client
    -G ${GENERATOR} -DCMAKE_BUILD_TYPE=Release
    "-DCMAKE_PREFIX_PATH=${prefix}\;${MLIR_PREFIX}")
run(${CMAKE_COMMAND} --build ${WORK_DIR}/client)
run(${WORK_DIR}/client/sv-client ${SOURCE_DIR}/test/install/Inputs/design.mlir)
expect("sv.always posedge %clk" "the parsed design")
expect("%tap = sv.wire : !hw.inout<i8>" "the wire built through the API")
expect("sv.assign %tap, %d : i8" "the assignment built through the API")

# The installed vorel-opt runs from the moved prefix too.
run(${prefix}/bin/vorel-opt --canonicalize
    ${SOURCE_DIR}/test/install/Inputs/design.mlir)
expect("sv.passign %r, %d : i8" "vorel-opt")
file(REMOVE_RECURSE ${WORK_DIR})
