# vorel_library(NAME SOURCES... [DEPENDS tablegen-targets...] [LINK_LIBS libs...])
#
# A shared library of our own, linked against the one libMLIR.so (never the
# static MLIR libraries: two copies of MLIR's registries would coexist).
# Every such library is installed and exported in the VORELSV package.
function(vorel_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;LINK_LIBS" ${ARGN})
  add_library(${name} SHARED ${ARG_UNPARSED_ARGUMENTS})
  set_target_properties(${name} PROPERTIES
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib
    CXX_VISIBILITY_PRESET default
    INSTALL_RPATH "${VOREL_INSTALL_RPATH}"
    # Before 1.0 every minor version may change the ABI, as every LLVM
    # release does: the SONAME carries both numbers.
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR})
  if(ARG_DEPENDS)
    add_dependencies(${name} ${ARG_DEPENDS})
  endif()
  target_link_libraries(${name} PUBLIC ${ARG_LINK_LIBS} MLIR LLVM)
  # The MLIR headers ours include need C++17 in every client too.
  target_compile_features(${name} PUBLIC cxx_std_17)
  target_include_directories(${name} PUBLIC
    "$<BUILD_INTERFACE:${VOREL_BUILD_INCLUDE_DIRS}>"
    $<INSTALL_INTERFACE:${VOREL_INSTALL_INCLUDEDIR}>)
  install(TARGETS ${name} EXPORT VORELSVTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()

# vorel_install_headers(SOURCE-DIR BINARY-DIR SUBDIR)
#
# Installs the headers and TableGen files of SOURCE-DIR, with the `.h.inc`
# files generated from them into BINARY-DIR, under include/vorel/SUBDIR:
# clients include them as "SUBDIR/Name.h", as our own sources do.
function(vorel_install_headers source_dir binary_dir subdir)
  install(DIRECTORY ${source_dir}/
    DESTINATION ${VOREL_INSTALL_INCLUDEDIR}/${subdir}
    FILES_MATCHING PATTERN "*.h" PATTERN "*.td")
  install(DIRECTORY ${binary_dir}/
    DESTINATION ${VOREL_INSTALL_INCLUDEDIR}/${subdir}
    FILES_MATCHING PATTERN "*.h.inc"
    PATTERN "CMakeFiles" EXCLUDE)
endfunction()
