// bridge.h - the platform bridge: the services of the application shell and the
// gift list.
//
// The game calls the shell's services by the names of its Java methods
// (GetLanguageCode, ShowExitWindow, ...). Each shell installs its implementation
// as a table of function pointers: the JNI library calls into Java, the desktop
// shell answers itself. Without a table the calls answer like a quiet desktop:
// English, the system clock, no interstitial.
#ifndef HALVORAN_HOST_BRIDGE_H
#define HALVORAN_HOST_BRIDGE_H

#include <stdint.h>

struct ShellServices {
    int (*getLanguageCode)();
    int64_t (*getCurrentTime1970)();    // milliseconds since 1970
    void (*showExitWindow)(int arg);
    void (*showRate)(int arg);
    void (*cbstLoad)(int arg);
    void (*cbstShow)(int arg);
    void (*cbstHide)(int arg);
    int (*cbstGetState)(int arg);
    void (*newsShow)();
    void (*newsHide)();
    void (*adShow)();
    void (*adHide)();
    void (*rankShow)();
    void (*rankHide)();
    void (*giftRequestGift)();
    void (*giftSendLog)(int id);
    void (*playLog)(int zero, int v1, int v2, int v3, int v4, int v5, const char* tag,
                    const char* text);
};

void SetShellServices(const ShellServices* services);  // null: the quiet defaults
const ShellServices* GetShellServices();

// ------------------------------------------------------------------ shell calls
int     GetLanguageCode();
const char* GetUDID();          // the device identification written into the save file
int64_t GetCurrentTime1970();
void    ShowExitWindow(int arg);
void    ShowRate(int arg);
void    CBST_Load(int arg);
void    CBST_Show(int arg);
void    CBST_Hide(int arg);
int     CBST_GetState(int arg);
void    M_News_Show();
void    M_News_Hide();
void    M_AD_Show();
void    M_AD_Hide();
void    M_Rank_Show();
void    M_Rank_Hide();
void    M_Gift_RequestGift();
void    M_Gift_SendLog(int id);
void    AMC_doPlayLog_NonStatic(int zero, int v1, int v2, int v3, int v4, int v5,
                                const char* tag, const char* text);

// ------------------------------------------------------------------ gift list
enum { GIFT_COUNT = 256, GIFT_TITLE_LEN = 128, GIFT_MESSAGE_LEN = 1024 };

struct GiftRecord {
    int32_t id;                  // 0: free
    char title[GIFT_TITLE_LEN];
    int32_t kind;
    int32_t amount;
    char message[GIFT_MESSAGE_LEN];
};
extern GiftRecord g_Gift[GIFT_COUNT];

// Adds a gift to the first free record; refused (returns 0) when the id is not
// positive, the id is already listed or the list is full. Long texts are cut.
int  M_Gift_Add(int id, const char* title, int kind, int amount, const char* message);
int  M_Gift_Count();             // records with an id >= 1
int  M_Gift_GetLast();           // count - 1, or -1 when empty
void M_Gift_RemoveLast();        // acknowledges the last gift's id and frees it
void M_Gift_Clear();

#endif
