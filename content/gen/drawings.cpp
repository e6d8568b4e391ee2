// drawings.cpp - the names the picture lists use for the drawing functions.
#include "gen/draws.h"
#include "gen/gen.h"

static const DrawingDef drawings[] = {
    // logo.mot
    {"vantrel_logo", DrawVantrelLogo},
    {"vantrel_emblem", DrawVantrelEmblem},
    {"vantrel_wordmark", DrawVantrelWordmark},
    {"white", DrawPlainWhite},
};

const DrawingDef* FindDrawing(const std::string& name) {
    for (const DrawingDef& d : drawings)
        if (name == d.name) return &d;
    return nullptr;
}
