#include "frame/images.h"

void LoadAllImages() {}
