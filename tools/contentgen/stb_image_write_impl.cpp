// The one translation unit that holds stb_image_write's code. Its JPEG writer shifts
// negative ints, so the sanitizer build leaves this file out of the shift check.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
