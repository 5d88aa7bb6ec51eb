# Configures the tree SOURCE_DIR into WORK_DIR as a machine without
# GoogleTest would: the configure must succeed and say that it leaves the
# unit tests out, with the libraries, vorel-opt and the lit suite still to
# be built. Given no build type, it must say which one it takes, and it
# must warn of nothing.
#
#   cmake -DSOURCE_DIR=... -DWORK_DIR=... -DGENERATOR=... -DMLIR_DIR=...
#         -P without-gtest.cmake

file(REMOVE_RECURSE ${WORK_DIR})
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR} -G ${GENERATOR}
          -DMLIR_DIR=${MLIR_DIR} -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the configure without GoogleTest failed:\n${out}\n${err}")
endif()
foreach(line "GoogleTest not found: the unit tests are left out"
             "No build type given: building Release")
  string(FIND "${out}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "no status line '${line}' in\n${out}")
  endif()
endforeach()
if(err MATCHES "CMake Warning")
  message(FATAL_ERROR "the configure warns:\n${err}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK_DIR} --target help
                OUTPUT_VARIABLE targets)
foreach(target VORELSV VORELHW vorel-opt check-vorel)
  if(NOT targets MATCHES "(^|\n)${target}:")
    message(FATAL_ERROR "no target ${target} in\n${targets}")
  endif()
endforeach()
if(targets MATCHES "(^|\n)vorel-unittests:")
  message(FATAL_ERROR "the unit tests are still built without GoogleTest")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
