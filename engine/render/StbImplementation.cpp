// The one translation unit that compiles the stb image, font and PNG-writing code.
#include <cstdlib>

#include "engine/core/LargePages.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
// The decoder's image-sized buffers are faulted in by large pages (see LargePages.h).
#define STBI_MALLOC(bytes) zc::MallocLargePaged(bytes)
#define STBI_REALLOC(block, bytes) zc::ReallocLargePaged(block, bytes)
#define STBI_FREE(block) std::free(block)
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#include <stb/stb_truetype.h>
