#pragma once

// What a design case needs the unlocked (administrator) settings for: the special anchor, and anchors
// longer than the standard lengths. The window's open and calculate commands, the project reader's
// lock rule and kio-cli all ask this one place.

class TKio;

// The longest anchor a locked installation calculates, mm: the last of the twelve standard lengths.
inline constexpr double MaxLockedAnchorLength = 950;

// The entered anchor length as the calculation of the case runs it (CalculateDB), mm: capped by each
// model's largest admissible length, the longest over the models an automatic choice runs. NaN when the
// run takes only catalogue lengths (automatic length, the standard lengths) or no length is entered.
double EnteredLengthInUse(const TKio& kio);

// The case needs the unlocked settings: the special anchor (model 9), a length FL above 950 mm (as a
// file or the last run left it), or an entered length that the calculation runs above 950 mm, also while
// FL is unset and no pick is stored.
bool NeedsUnlockedSettings(const TKio& kio);
