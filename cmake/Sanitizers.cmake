if(PLUME_SANITIZE)
  # "undefined" leaves out float-to-int conversions that do not fit (a NaN or huge value cast to int).
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined,float-cast-overflow)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()
if(PLUME_SANITIZE_THREAD)
  if(PLUME_SANITIZE)
    message(FATAL_ERROR "PLUME_SANITIZE_THREAD and PLUME_SANITIZE exclude each other")
  endif()
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()
