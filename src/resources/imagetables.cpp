// imagetables.cpp - the image tables of the common sprite sheets. The logo
// sequence and the screens that own them fill them; an entry beyond what its
// group holds stays an empty image.
#include "resources/motfile.h"

_IMAGE imgEvent[256];
_IMAGE imgNum[256];
_IMAGE imgNumIcon[256];
_IMAGE imgPlay[256];
_IMAGE imgMenu[256];
_IMAGE imgMenuIcon[256];
_IMAGE imgMenuIcon2[256];
_IMAGE imgOpUI[256];
_IMAGE imgEnemyIcon[256];
_IMAGE imgItemIcon[256];
_IMAGE imgTitle[256];
_IMAGE imgClear[256];
_IMAGE imgTuto[256];
_IMAGE imgWorld[256];
_IMAGE imgOver[256];
_IMAGE imgEnding[32];
