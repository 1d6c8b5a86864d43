# Delay-load import libraries: a DLL linked through one is loaded at the first call into it,
# not at process start, so that what the first paint does not need costs nothing until used.
# mingw's ld has no /DELAYLOAD; dlltool makes such a library from a list of the DLL's
# functions, which is read here from the ordinary import library. The helper that resolves
# the calls (__delayLoadHelper2) comes with mingw-w64's runtime.
include_guard(GLOBAL)

find_program(TOCKLE_DLLTOOL NAMES ${CMAKE_DLLTOOL} ${TOOLCHAIN_PREFIX}-dlltool REQUIRED)
find_program(TOCKLE_NM NAMES ${CMAKE_NM} ${TOOLCHAIN_PREFIX}-nm REQUIRED)

# tockle_delay_load_library(NAME OUT_VAR): OUT_VAR becomes the path of a delay-load import
# library for NAME.dll, made at configure time from the toolchain's libNAME.a.
function(tockle_delay_load_library name out_var)
  find_library(TOCKLE_IMPORT_LIBRARY_${name} NAMES lib${name}.a REQUIRED NO_CACHE)
  set(import_library ${TOCKLE_IMPORT_LIBRARY_${name}})
  set(folder ${CMAKE_BINARY_DIR}/delay_load)
  set(definitions ${folder}/${name}.def)
  set(delay_library ${folder}/lib${name}_delay.a)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${import_library})
  if(NOT EXISTS ${delay_library} OR ${import_library} IS_NEWER_THAN ${delay_library})
    execute_process(COMMAND ${TOCKLE_NM} --defined-only ${import_library} OUTPUT_VARIABLE symbols
                    COMMAND_ERROR_IS_FATAL ANY)
    # Each function has a call thunk (T) beside its import slot; data exports have no thunk
    # and cannot be delay-loaded, so they stay out.
    string(REGEX MATCHALL "[0-9a-f]+ T [^\n]+" thunks "${symbols}")
    list(TRANSFORM thunks REPLACE "^[0-9a-f]+ T " "")
    list(REMOVE_DUPLICATES thunks)
    list(JOIN thunks "\n" exports)
    file(MAKE_DIRECTORY ${folder})
    file(WRITE ${definitions} "LIBRARY ${name}.dll\nEXPORTS\n${exports}\n")
    execute_process(COMMAND ${TOCKLE_DLLTOOL} --input-def ${definitions} --output-delaylib ${delay_library}
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()
  set(${out_var} ${delay_library} PARENT_SCOPE)
endfunction()
