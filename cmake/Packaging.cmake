# Installs the libraries, their headers, a CMake package (find_package(Tovufm CONFIG) gives
# Tovufm::Tovufm and the function tovu_idl_generate) and pkg-config files (tovufm.pc, and
# tovu-orb.pc for the ORB alone); with the server side built, also Tovufm::PortableServer,
# Tovufm::TovufmS, tovufm-server.pc and tovu-orb-server.pc. The IDL compiler goes to
# bin/tovu_idl, its back end to lib/tovu_idl.
include(CMakePackageConfigHelpers)

set(TOVUFM_INCLUDE_SUBDIR ${CMAKE_INSTALL_INCLUDEDIR}/tovufm)
set(TOVUFM_LIBRARIES tovu_orb Tovusm Tovucommon Tovufm)
if(TARGET tovu_anytypecode)
  list(INSERT TOVUFM_LIBRARIES 1 tovu_anytypecode)
endif()

install(TARGETS ${TOVUFM_LIBRARIES} EXPORT TovufmTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(DIRECTORY orb/core/include/tao DESTINATION ${TOVUFM_INCLUDE_SUBDIR} FILES_MATCHING PATTERN "*.h")
install(DIRECTORY orb/core/include/orbsvcs DESTINATION ${TOVUFM_INCLUDE_SUBDIR} FILES_MATCHING PATTERN "*.h")
install(DIRECTORY orb/anytypecode/include/tao DESTINATION ${TOVUFM_INCLUDE_SUBDIR} FILES_MATCHING PATTERN "*.h")
install(DIRECTORY siblings/Tovusm/ siblings/Tovucommon/ DESTINATION ${TOVUFM_INCLUDE_SUBDIR} FILES_MATCHING PATTERN "*.h")
install(DIRECTORY Tovufm/ DESTINATION ${TOVUFM_INCLUDE_SUBDIR} FILES_MATCHING PATTERN "*.h")

set(TOVUFM_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Tovufm)
install(EXPORT TovufmTargets NAMESPACE Tovufm:: DESTINATION ${TOVUFM_CMAKE_DIR})
configure_package_config_file(cmake/TovufmConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/TovufmConfig.cmake INSTALL_DESTINATION ${TOVUFM_CMAKE_DIR})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/TovufmConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/TovufmConfig.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/TovufmConfigVersion.cmake
              cmake/TovuIdl.cmake
        DESTINATION ${TOVUFM_CMAKE_DIR})

# The IDL compiler: bin/tovu_idl finds its back end under lib/tovu_idl.
install(PROGRAMS idl-compiler/bin/tovu_idl DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY idl-compiler/tovu_cxx DESTINATION lib/tovu_idl FILES_MATCHING PATTERN "*.py")

list(TRANSFORM TOVUFM_LIBRARIES PREPEND "-l" OUTPUT_VARIABLE TOVUFM_PC_LIBS)
list(REVERSE TOVUFM_PC_LIBS)
list(JOIN TOVUFM_PC_LIBS " " TOVUFM_PC_LIBS)
# The prefix is found relative to the .pc file, so the installed tree may be moved.
file(RELATIVE_PATH TOVUFM_PC_PREFIX "/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/")
string(REGEX REPLACE "/$" "" TOVUFM_PC_PREFIX "${TOVUFM_PC_PREFIX}")
configure_file(cmake/tovufm.pc.in ${CMAKE_CURRENT_BINARY_DIR}/tovufm.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/tovufm.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

# tovu-orb.pc: the ORB core and AnyTypeCode alone, for the stubs of any IDL (its variable
# tovu_idl names the compiler); tovu-orb-server.pc adds the PortableServer library.
set(TOVU_ORB_PC_LIBS "-ltovu_orb")
if(TARGET tovu_anytypecode)
  set(TOVU_ORB_PC_LIBS "-ltovu_anytypecode -ltovu_orb")
endif()
configure_file(cmake/tovu-orb.pc.in ${CMAKE_CURRENT_BINARY_DIR}/tovu-orb.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/tovu-orb.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

# The server side, when it is built: the PortableServer library (Tovufm::PortableServer) and
# the module's skeletons (Tovufm::TovufmS) in the same package, their headers beside the
# stub library's (TovufmS.h beside TovufmC.h), tovufm-server.pc, which brings them on top of
# tovufm.pc, and tovu-orb-server.pc, the PortableServer library on top of tovu-orb.pc.
if(TARGET tovu_portableserver AND TARGET TovufmS)
  set(TOVUFM_SERVER_LIBRARIES tovu_portableserver TovufmS)
  install(TARGETS ${TOVUFM_SERVER_LIBRARIES} EXPORT TovufmTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(DIRECTORY orb/portableserver/include/tao DESTINATION ${TOVUFM_INCLUDE_SUBDIR} FILES_MATCHING PATTERN "*.h")
  install(FILES Tovufm/skeletons/TovufmS.h DESTINATION ${TOVUFM_INCLUDE_SUBDIR})
  # Beside generated/TovufmC.h, where the installed TovufmS.h finds them.
  file(GLOB TOVUFM_S_GENERATED_HEADERS Tovufm/skeletons/generated/*.h)
  install(FILES ${TOVUFM_S_GENERATED_HEADERS} DESTINATION ${TOVUFM_INCLUDE_SUBDIR}/generated)

  list(TRANSFORM TOVUFM_SERVER_LIBRARIES PREPEND "-l" OUTPUT_VARIABLE TOVUFM_SERVER_PC_LIBS)
  list(REVERSE TOVUFM_SERVER_PC_LIBS)
  list(JOIN TOVUFM_SERVER_PC_LIBS " " TOVUFM_SERVER_PC_LIBS)
  configure_file(cmake/tovufm-server.pc.in ${CMAKE_CURRENT_BINARY_DIR}/tovufm-server.pc @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/tovufm-server.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
  configure_file(cmake/tovu-orb-server.pc.in ${CMAKE_CURRENT_BINARY_DIR}/tovu-orb-server.pc @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/tovu-orb-server.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endif()
