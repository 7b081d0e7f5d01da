#pragma once

// Small design cases shared by the calculation tests.

#include "ClassKio.h"

// A complete case: 1.0 m high, 3 m long, 140 mm thick panel, anchors 2 m apart, wind given directly.
inline void FillBasicCase(TKio& k) {
    k.SetH_br(1000);
    k.SetL_br(3000);
    k.SetF(140);
    k.SetL_0(2000);
    k.SetX(100);
    k.SetE_(30);
    k.SetW_International(true);
    k.SetW_p(0.8);
    k.SetW_n(0.6);
}

// The same case at one model and one entered length.
inline void FillSingleRun(TKio& k, int model, double length) {
    FillBasicCase(k);
    k.SetModel(model);
    k.SetModelAutomatic(false);
    k.SetModelLengthMethod(TKIOModelLength::INPUT);
    k.SetModelSpecialLength(length);
    k.SetL(length);
}
