/*
 * Carries strengths, bearing dimensions, the Z-line choice and the two screw tables from a design
 * case into a settings record and back. The two functions mirror each other, so a value added to
 * one belongs in the other too, or it is lost on the round trip. The record's three flags take no
 * part.
 */
#include "KioSettings.h"

#include "ClassKio.h"

TKIOSettings SettingsFromKio(const TKio& k) {
    TKIOSettings s;
    s.YSConcreteSteel = k.GetF_yk();
    s.YSSteel = k.GetF_ysk();
    s.YSCastSteel = k.GetF_yck();
    s.YSSteelWeldedJoints = k.GetF_ywk();
    s.YSRedf_ybk = k.GetRedf_ybk();
    s.YSF_ytk = k.GetF_ytk();
    s.TSSteel = k.GetF_usk();
    s.TSCastSteel = k.GetF_uck();
    s.FTBThrustBearingToFontEdge = k.GetL_l_thrustBearingToFontEdge();
    s.RTBL_l = k.GetL_l();
    s.ZLStandard = k.GetZLineStandard();
    s.ZLBacklash = k.GetG_t();
    s.F_t_ = k.GetF_t_();
    s.LKio = k.GetLKio();
    s.Lws = k.GetLws();
    return s;
}

void ApplySettingsToKio(const TKIOSettings& s, TKio& k) {
    k.SetF_yk(s.YSConcreteSteel);
    k.SetF_ysk(s.YSSteel);
    k.SetF_yck(s.YSCastSteel);
    k.SetF_ywk(s.YSSteelWeldedJoints);
    k.SetRedf_ybk(s.YSRedf_ybk);
    k.SetF_ytk(s.YSF_ytk);
    k.SetF_usk(s.TSSteel);
    k.SetF_uck(s.TSCastSteel);
    k.SetL_l_thrustBearingToFontEdge(s.FTBThrustBearingToFontEdge);
    k.SetL_l(s.RTBL_l);
    k.SetZLineStandard(s.ZLStandard);
    k.SetG_t(s.ZLBacklash);
    k.SetF_t_(s.F_t_);
    // The tables invalidate on every call; set them only when they change.
    if (k.GetLKio() != s.LKio)
        k.SetLKio(s.LKio);
    // Compared on its own, so a change in LKio alone does not reset Lws.
    if (k.GetLws() != s.Lws)
        k.SetLws(s.Lws);
}
