// The one translation unit that compiles the stb_vorbis decoder; every other
// file includes it with STB_VORBIS_HEADER_ONLY.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-value"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <stb/stb_vorbis.h>
#pragma GCC diagnostic pop
