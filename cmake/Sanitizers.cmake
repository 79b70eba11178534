if(PLUME_SANITIZE)
  # "undefined" leaves out float-to-int conversions that do not fit (a NaN or huge value cast to int).
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined,float-cast-overflow)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()
