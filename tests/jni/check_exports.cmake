# Checks that the library exports JNI_OnLoad and every native of the activity class
# under its full JNI name. Run as: cmake -DNM=<nm> -DLIB=<libhalvoran.so> -P this file.
execute_process(COMMAND ${NM} -D --defined-only ${LIB}
  OUTPUT_VARIABLE symbols RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${LIB}")
endif()
set(prefix Java_com_vantrel_halvoran_google_global_Halvoran_)
set(wanted JNI_OnLoad)
foreach(fn initNativeConnaction NativePauseMusic NativeResumeMusic NativeSetSoundMuteOn
    NativeSetSoundMuteOff NativeGamePause NativeGameResume NativeGameExit NativeTouchCLR
    NativeShowNewsBanner NativeHideNewsBanner NativeGiftAdd)
  list(APPEND wanted ${prefix}${fn})
endforeach()
set(missing)
foreach(sym ${wanted})
  if(NOT symbols MATCHES "[ \t]T ${sym}\n")
    list(APPEND missing ${sym})
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "not exported: ${missing}")
endif()
list(LENGTH wanted n)
message(STATUS "all ${n} exports present")
