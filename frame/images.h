// The packed image sheets and their loading.
#pragma once

void LoadAllImages();
