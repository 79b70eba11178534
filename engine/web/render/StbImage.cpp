// The one translation unit that holds stb_image's code: PNG only, the game ships no other image.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_SIMD
#include <stb/stb_image.h>
