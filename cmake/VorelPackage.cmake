# The VORELSV package, in two places: installed (the libraries exported as
# imported targets of the names they have here, vorel-opt, the headers with
# their generated `.h.inc` and `.td` files, the reference pages, and the
# CMake files that `find_package(VORELSV)` reads), and the build tree itself,
# whose targets and include directories a client may use before installing,
# as LLVM's and MLIR's build trees allow.
include(CMakePackageConfigHelpers)

vorel_install_headers(${PROJECT_SOURCE_DIR}/include/sv
                      ${PROJECT_BINARY_DIR}/include/sv sv)
foreach(dir support hw comb ltl emit)
  vorel_install_headers(${PROJECT_SOURCE_DIR}/platform/${dir}/include/${dir}
                        ${PROJECT_BINARY_DIR}/platform/${dir}/include/${dir}
                        ${dir})
endforeach()

set(VOREL_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/VORELSV)
write_basic_package_version_file(
  ${PROJECT_BINARY_DIR}/VORELSVConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)

# The installed configuration finds its include directory from where it
# lies, so that the prefix may move.
set(VOREL_CONFIG_INCLUDE_DIRS "\${PACKAGE_PREFIX_DIR}/${VOREL_INSTALL_INCLUDEDIR}")
configure_package_config_file(cmake/VORELSVConfig.cmake.in
  ${PROJECT_BINARY_DIR}/cmake/install/VORELSVConfig.cmake
  INSTALL_DESTINATION ${VOREL_PACKAGE_DIR})
install(EXPORT VORELSVTargets
  FILE VORELSVTargets.cmake
  DESTINATION ${VOREL_PACKAGE_DIR})
install(FILES ${PROJECT_BINARY_DIR}/cmake/install/VORELSVConfig.cmake
              ${PROJECT_BINARY_DIR}/VORELSVConfigVersion.cmake
  DESTINATION ${VOREL_PACKAGE_DIR})

# The build tree's configuration names the tree's own directories.
set(VOREL_CONFIG_INCLUDE_DIRS "${VOREL_BUILD_INCLUDE_DIRS}")
configure_package_config_file(cmake/VORELSVConfig.cmake.in
  ${PROJECT_BINARY_DIR}/VORELSVConfig.cmake
  INSTALL_DESTINATION .
  INSTALL_PREFIX ${PROJECT_BINARY_DIR})
export(EXPORT VORELSVTargets FILE ${PROJECT_BINARY_DIR}/VORELSVTargets.cmake)
