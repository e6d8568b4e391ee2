// drawings.cpp - the names the data files use for the drawing functions.
#include <stdlib.h>

#include "gen/draws.h"
#include "gen/gen.h"

static const DrawingDef drawings[] = {
    // logo.mot
    {"vantrel_logo", DrawVantrelLogo},
    {"vantrel_emblem", DrawVantrelEmblem},
    {"vantrel_wordmark", DrawVantrelWordmark},
    {"white", DrawPlainWhite},
    // world1_1.mot, world1_2.mot
    {"field_dusk", DrawFieldDusk},
    {"field_arena", DrawFieldArena},
    // avt_1000.mot
    {"champ_head", DrawChampHead},
    {"champ_torso", DrawChampTorso},
    {"champ_pelvis", DrawChampPelvis},
    {"champ_upper_arm", DrawChampUpperArm},
    {"champ_forearm", DrawChampForearm},
    {"champ_thigh", DrawChampThigh},
    {"champ_shin", DrawChampShin},
    {"champ_sword", DrawChampSword},
    {"champ_shield", DrawChampShield},
    {"champ_cape", DrawChampCape},
    {"champ_slash", DrawChampSlash},
    // FX.mot
    {"fx_aura", DrawFxAura},
    {"fx_channel", DrawFxChannel},
    {"fx_burn", DrawFxBurn},
    {"fx_poison", DrawFxPoison},
    {"fx_icechain", DrawFxIceChain},
    {"fx_freeze", DrawFxFreeze},
    {"fx_shatter", DrawFxShatter},
    {"fx_slow", DrawFxSlow},
    {"fx_stun", DrawFxStun},
    {"fx_spark", DrawFxSpark},
    {"fx_mark", DrawFxMark},
    {"fx_coin", DrawFxCoin},
    {"fx_twinkle", DrawFxTwinkle},
    {"fx_ring", DrawFxRing},
    {"fx_column", DrawFxColumn},
    {"fx_sparkles", DrawFxSparkles},
    {"fx_burrow", DrawFxBurrow},
    {"fx_dust", DrawFxDust},
    {"fx_emerge", DrawFxEmerge},
    {"fx_charm", DrawFxCharm},
    {"fx_ball", DrawFxBall},
    {"fx_shock", DrawFxShock},
    // play.mot
    {"play_shadow", DrawPlayShadow},
    {"play_debris", DrawPlayDebris},
};

const DrawingDef* FindDrawing(const std::string& name) {
    for (const DrawingDef& d : drawings)
        if (name == d.name) return &d;
    return nullptr;
}

double FrameTime(const std::string& arg, int* frame, int* frames, std::string* variant) {
    int k = atoi(arg.c_str()), n = 1;
    size_t slash = arg.find('/');
    if (slash != std::string::npos) n = atoi(arg.c_str() + slash + 1);
    size_t colon = arg.find(':');
    if (variant) *variant = colon == std::string::npos ? "" : arg.substr(colon + 1);
    if (n < 1) n = 1;
    if (frame) *frame = k;
    if (frames) *frames = n;
    return n > 1 ? (double)k / (n - 1) : 0;
}
