# tovu_idl_generate (<target> FILES a.idl ... [INCLUDE_DIRS dir ...] [OUTPUT_DIR dir]
#                    [STUBS_ONLY] [SPLIT n])
#
# Runs tovu_idl on each IDL file at build time (again whenever the file, another of the
# call's files or the compiler changes) and adds the generated sources to <target>: XC.cpp,
# and XS.cpp unless STUBS_ONLY (a pure client, which links no PortableServer). SPLIT n
# writes XC.cpp's definitions into n files (XC.cpp, XC_2.cpp ... XC_n.cpp, -Wb,split=n),
# which a parallel build compiles side by side; all of them are added. The output
# folder (default <binary dir>/tovu_idl/<target>) becomes one of the target's public include
# directories, so "#include "aC.h"" and "#include "aS.h"" work. INCLUDE_DIRS are searched for
# the files an IDL file #includes. The target links the ORB itself: Tovufm::orb and
# Tovufm::anytypecode for stubs, Tovufm::PortableServer as well for skeletons.
#
# TOVU_IDL_EXECUTABLE names the compiler; TOVU_IDL_DEPENDS lists what the generated files
# depend on besides the IDL (the compiler's back end in a source tree).
function(tovu_idl_generate target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "STUBS_ONLY" "OUTPUT_DIR;SPLIT" "FILES;INCLUDE_DIRS")
  if(NOT arg_FILES)
    message(FATAL_ERROR "tovu_idl_generate (${target}): no FILES given")
  endif()
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "tovu_idl_generate (${target}): unknown arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT arg_OUTPUT_DIR)
    set(arg_OUTPUT_DIR ${CMAKE_CURRENT_BINARY_DIR}/tovu_idl/${target})
  endif()
  get_filename_component(out ${arg_OUTPUT_DIR} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_BINARY_DIR})
  file(MAKE_DIRECTORY ${out})

  set(include_args)
  foreach(dir IN LISTS arg_INCLUDE_DIRS)
    get_filename_component(dir ${dir} ABSOLUTE)
    list(APPEND include_args -I ${dir})
  endforeach()
  set(idl_files)
  foreach(idl IN LISTS arg_FILES)
    get_filename_component(idl ${idl} ABSOLUTE)
    list(APPEND idl_files ${idl})
  endforeach()

  set(split_args)
  if(arg_SPLIT)
    if(NOT arg_SPLIT MATCHES "^[1-9][0-9]*$")
      message(FATAL_ERROR "tovu_idl_generate (${target}): SPLIT ${arg_SPLIT}: a number expected")
    endif()
    set(split_args -Wb,split=${arg_SPLIT})
  endif()

  set(sources)
  foreach(idl IN LISTS idl_files)
    get_filename_component(base ${idl} NAME_WE)
    set(parts ${out}/${base}C.cpp)
    if(arg_SPLIT)
      foreach(i RANGE 2 ${arg_SPLIT})
        list(APPEND parts ${out}/${base}C_${i}.cpp)
      endforeach()
    endif()
    add_custom_command(
      OUTPUT ${out}/${base}C.h ${parts} ${out}/${base}S.h ${out}/${base}S.cpp
             ${out}/${base}S_T.h
      COMMAND ${TOVU_IDL_EXECUTABLE} -o ${out} ${include_args} ${split_args} ${idl}
      DEPENDS ${idl_files} ${TOVU_IDL_EXECUTABLE} ${TOVU_IDL_DEPENDS}
      COMMENT "tovu_idl ${base}.idl"
      VERBATIM)
    list(APPEND sources ${parts})
    if(NOT arg_STUBS_ONLY)
      list(APPEND sources ${out}/${base}S.cpp)
    endif()
  endforeach()
  target_sources(${target} PRIVATE ${sources})
  target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${out}>)
endfunction()
