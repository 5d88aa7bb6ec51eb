# The installed package: the libraries (exported as imported targets of the
# names they have here), vorel-opt, the headers with their generated `.h.inc`
# and `.td` files, and the CMake files that `find_package(VORELSV)` reads.
include(CMakePackageConfigHelpers)

vorel_install_headers(${PROJECT_SOURCE_DIR}/include/sv
                      ${PROJECT_BINARY_DIR}/include/sv sv)
foreach(dir support hw comb ltl emit)
  vorel_install_headers(${PROJECT_SOURCE_DIR}/platform/${dir}/include/${dir}
                        ${PROJECT_BINARY_DIR}/platform/${dir}/include/${dir}
                        ${dir})
endforeach()

set(VOREL_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/VORELSV)
install(EXPORT VORELSVTargets
  FILE VORELSVTargets.cmake
  DESTINATION ${VOREL_PACKAGE_DIR})
configure_package_config_file(cmake/VORELSVConfig.cmake.in
  ${PROJECT_BINARY_DIR}/VORELSVConfig.cmake
  INSTALL_DESTINATION ${VOREL_PACKAGE_DIR})
write_basic_package_version_file(
  ${PROJECT_BINARY_DIR}/VORELSVConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/VORELSVConfig.cmake
              ${PROJECT_BINARY_DIR}/VORELSVConfigVersion.cmake
  DESTINATION ${VOREL_PACKAGE_DIR})
