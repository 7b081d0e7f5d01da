#pragma once

// Material strengths, bearing dimensions, the Z-line choice and the screw tables that the settings
// dialog shows and that each design case holds, plus the state of the dialog itself.

#include "KioTypes.h"

class TKio;

struct TKIOSettings {
    bool IsPassword = false; // administrator settings unlocked
    bool IsInit = true;
    bool IsExpander = true;                 // input panels of the main window shown expanded
    double YSConcreteSteel = 500;           // f_yk, N/mm²
    double YSSteel = 450;                   // f_ysk
    double YSCastSteel = 480;               // f_yck
    double YSSteelWeldedJoints = 220;       // f_ywk
    double YSRedf_ybk = 210;                // redf_ybk
    double YSF_ytk = 220;                   // f_ytk
    double TSSteel = 600;                   // f_usk
    double TSCastSteel = 650;               // f_uck
    double FTBThrustBearingToFontEdge = 50; // mm
    double RTBL_l = 80;                     // mm, the value as the user sees it (the case stores twice that)
    bool ZLStandard = true;
    double ZLBacklash = 0.5; // g_t, mm
    double F_t_ = 1.0;       // mm
    TKIOL LKio = {45, 50, 55, 60, 70, 70, 80, 80};
    TKIOL Lws = {29, 33, 35, 45, 47, 62, 48, 46};
};

// The material values of a design case as a settings record (flags at their standard values).
TKIOSettings SettingsFromKio(const TKio& kio);
// Writes every value of the record into the design case through its setters.
void ApplySettingsToKio(const TKIOSettings& settings, TKio& kio);
