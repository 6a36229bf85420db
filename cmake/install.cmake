# The module with its .def file, the host's headers, the loader and the package `ztunit` with ztunit::ztunit and ztunit::proxies.

include(CMakePackageConfigHelpers)

set(package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/ztunit)
install(TARGETS ztunit ztunit_proxies EXPORT ztunit INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY include/ztunit TYPE INCLUDE)
if(ZTUNIT_DEF)
  install(FILES ${ZTUNIT_DEF} TYPE BIN)
endif()
install(EXPORT ztunit NAMESPACE ztunit:: FILE ztunitConfig.cmake DESTINATION ${package_folder})
write_basic_package_version_file(ztunitConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/ztunitConfigVersion.cmake DESTINATION ${package_folder})
