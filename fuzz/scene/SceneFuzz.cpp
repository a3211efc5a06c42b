// Scene files (.scene.json): loading gives the asset or an error naming the file.
#include "fuzz/support/AssetFileFuzz.h"

FLIP_ASSET_FILE_FUZZ(".scene.json")
