#include "KioArtwork.h"
