// Design strengths, lever arms, buckling values, dead load, wind and temperature actions.

#include <cmath>
#include <numbers>

#include "ClassKio.h"
#include "KioCalcHelpers.h"
#include "KioConstants.h"

using kio::calc::Smaller;
using namespace kio::calc;

namespace {

// Buckling reduction factor of the profile (imperfection 0.86, plateau 0.13).
double Kappa(double lambdaBar) {
    if (lambdaBar <= 0.13)
        return 1;
    const double phi = 0.5 * (1 + 0.86 * (lambdaBar - 0.13) + lambdaBar * lambdaBar);
    return 1 / (phi + std::sqrt(phi * phi - lambdaBar * lambdaBar));
}

// Net pressure coefficient of a freestanding wall (solidity 1) by zone over v = l/h; a v that fits no
// column (NaN) gives 0.
double FreestandingCoefficient(char zone, double v) {
    if (zone == 'D')
        return std::isnan(v) ? 0 : 1.2;
    double c3 = 0, d35 = 0, c5 = 0, d510 = 0, c10 = 0;
    switch (zone) {
    case 'A':
        c3 = 2.3;
        d35 = 0.6;
        c5 = 2.9;
        d510 = 0.5;
        c10 = 3.4;
        break;
    case 'B':
        c3 = 1.4;
        d35 = 0.4;
        c5 = 1.8;
        d510 = 0.3;
        c10 = 2.1;
        break;
    default:
        c3 = 1.2;
        d35 = 0.2;
        c5 = 1.4;
        d510 = 0.3;
        c10 = 1.7;
        break; // 'C'
    }
    if (v <= 3)
        return c3;
    if (v > 3 && v <= 5)
        return c3 + d35 * (v - 3) / 2;
    if (v > 5 && v < 10)
        return c5 + d510 * (v - 5) / 5;
    if (v >= 10)
        return c10;
    return 0;
}

} // namespace

void TKio::CalculateDesignStrengths() {
    if (!IsSetAllUserInput())
        return;
    FValueDB.Clear();
    FValueDB.MarkCreated();
    using VK = ValueKey;
    // Secant modulus of the stainless strip at 0.2 % plastic strain (N/mm²)
    FE_seky = E_s / (E_s * Epsilon02 / Ff_ysk + 1);
    FValueDB.Add(VK::f_ytd, Ff_ytk / GammaM_Steel);
    FValueDB.Add(VK::f_ysd, Ff_ysk / GammaM_Steel);
    FValueDB.Add(VK::E_cm, 22 * std::pow((Ff_ck + 8) / 10, 0.3) * MPa_per_GPa);
    FValueDB.Add(VK::f_cd, AlphaCC * Ff_ck / GammaC);
    FValueDB.Add(VK::f_cd_deck, AlphaCC * Ff_ck_CeilingTile / GammaC);
    // Line loads (kN/m) over the panel length (mm) as forces (kN)
    FValueDB.Add(VK::H_1k, FH_1k * Fl_br / mm_per_m);
    FValueDB.Add(VK::H_2k, FH_2k * Fl_br / mm_per_m);
    FValueDB.Add(VK::V_1k, FV_1k * Fl_br / mm_per_m);
    FValueDB.Add(VK::V_2k, FV_2k * Fl_br / mm_per_m);
}

void TKio::CalculateValueDB() {
    if (!IsSetAllUserInput())
        return;
    CalculateDesignStrengths();
    using VK = ValueKey;
    using MK = ModelKey;
    TValueDB& v = FValueDB;
    const TModelDB& m = FModelDB;
    auto add = [&v](VK key, double value) {
        v.Add(key, value);
        return value;
    };

    // Concrete of the panel (N/mm²)
    const double f_ctk = add(VK::f_ctk, Ff_ck <= 50 ? 0.21 * std::pow(Ff_ck, 2.0 / 3.0)
                                                    : 1.484 * std::log((Ff_ck + 8) / 10 + 1));
    add(VK::f_ctd, AlphaCT * f_ctk / GammaC);
    add(VK::f_bd, 2.25 * f_ctk / GammaC);
    // Steels (N/mm²)
    add(VK::f_yd, Ff_yk / GammaS);
    add(VK::f_ycd, Ff_yck / GammaM_Steel);
    add(VK::f_ywd, Ff_ywk / GammaM_Steel);
    add(VK::f_usd, Ff_usk / GammaM_Steel);
    add(VK::f_ucd, Ff_uck / GammaM_Steel);

    // Geometry of the anchor (mm): C at the panel, A at the slab edge, B behind A
    add(VK::l_3, (Fl_br - Fl_0) / 2);
    add(VK::l_br_h_br, Fl_br / Fh_br);
    const double l_1 = add(VK::l_1, Fl_l_thrustBearingToFontEdge + Fe_ + Ff / 2);
    const double l_2 = add(VK::l_2, FL - m[MK::l_over] - l_1 - (m[MK::t_e] - Ff / 2));
    const double l_k = add(VK::l_k, l_2 + l_1 - Ff / 2);
    add(VK::c_1, l_k - Fe_);
    const double I_z = m[MK::I_z], I_y = m[MK::I_y], A = m[MK::A];
    add(VK::i_z, std::sqrt(I_z / A));
    add(VK::i_y, std::sqrt(I_y / A));
    const double s_kz = add(VK::s_kz, 2.0 * l_k);
    // The larger of the two buckling lengths in y; on equality (and for a NaN) l_2.
    const double s_ky_1 = 2.0 * (l_1 - Ff / 2);
    const double s_ky = add(VK::s_ky, s_ky_1 > 1.0 * l_2 ? s_ky_1 : 1.0 * l_2);

    // Flexural buckling of the profile
    const double lambda_a = m[MK::lambda_a];
    const double lambda_kz = add(VK::lambda_kz, s_kz / std::sqrt(I_z / A));
    const double lambdaBar_kz = add(VK::lambdaBar_kz, lambda_kz / lambda_a);
    const double kappa_z = add(VK::kappa_z, Kappa(lambdaBar_kz));
    const double lambda_ky = add(VK::lambda_ky, s_ky / std::sqrt(I_y / A));
    const double lambdaBar_ky = add(VK::lambdaBar_ky, lambda_ky / lambda_a);
    const double kappa_y = add(VK::kappa_y, Kappa(lambdaBar_ky));
    const double W_pl_z = add(VK::W_pl_z, m[MK::M_plzk] / Ff_ysk * Nmm_per_kNm);
    const double W_pl_y = add(VK::W_pl_y, m[MK::M_plyk] / Ff_ysk * Nmm_per_kNm);
    add(VK::kappa, Smaller(kappa_z, kappa_y));
    add(VK::lambdaBar_k, kappa_z > kappa_y ? lambdaBar_ky : lambdaBar_kz);
    add(VK::alpha_plz, W_pl_z / m[MK::W_z]);
    add(VK::alpha_ply, W_pl_y / m[MK::W_y]);

    // Reinforcement of the fixed end
    const double phi = m[MK::phi];
    add(VK::A_s, 2 * std::numbers::pi * ((phi / 2) * (phi / 2)));
    add(VK::d, m[MK::c_nom_i] + m[MK::i] - phi / 2);

    // Dead load of the panel (kN)
    add(VK::G_k, Fl_br * Fh_br * Ff * GammaConcrete / mm3_per_m3);

    if (FDetached)
        CalculateWindDetached();
    else
        CalculateWindNotDetached();
    // Wind given directly as area loads replaces the coefficient path.
    if (FW_international) {
        v.Add(VK::W_posk, FW_p * Fh_br * Fl_br / mm2_per_m2);
        v.Add(VK::W_negk, -FW_n * Fh_br * Fl_br / mm2_per_m2);
    }

    // Temperature: half the free elongation over the anchor distance imposed on the anchor as a
    // cantilever of length l_k + f/2 (kN)
    const double lc = l_k + Ff / 2;
    add(VK::F_Tk, I_z * (AlphaT * 1.5 * FDelta_T * Fl_0 * E_s) / (lc * lc * lc) / N_per_kN);
    const double f_T = add(VK::f_T, AlphaT * 0.5 * FDelta_T * Fl_0);
    const double f_T_red = add(VK::f_T_red, f_T - Ff_t_);
    const double ratio = f_T_red / f_T;
    add(VK::alpha_red, ratio > 0 ? ratio : 0);

    FIsValueDBCalculated = true;
}

void TKio::CalculateWindDetached() {
    using VK = ValueKey;
    TValueDB& v = FValueDB;
    // Zones A to D of a freestanding wall over half the panel length (mm)
    const double l_A = Smaller(0.3 * Fh_br, 0.5 * Fl_br);
    v.Add(VK::l_A, l_A);
    const double l_B = Smaller(2 * Fh_br, 0.5 * Fl_br) - l_A;
    v.Add(VK::l_B, l_B);
    const double l_C = Smaller(4 * Fh_br, 0.5 * Fl_br) - l_A - l_B;
    v.Add(VK::l_C, l_C);
    const double l_D = 4 * Fh_br > 0.5 * Fl_br ? 0 : 0.5 * Fl_br - l_A - l_B - l_C;
    v.Add(VK::l_D, l_D);

    double cA = 3.4, cB = 2.1, cC = 1.7, cD = 1.2; // conservative assumption
    if (IsDetachedInputComplete()) {
        const double xw_hw = Fx_w / Fh_w;
        v.Add(VK::x_w_h_w, xw_hw);
        // Shielding by the upwind wall
        const double Psi_s = xw_hw < 5 ? 0.3 : xw_hw > 20 ? 1 : 0.3 + 0.7 * (xw_hw - 5) / 15;
        v.Add(VK::Psi_s, Psi_s);
        v.Add(VK::l_br_h_g, Fl_br / (Fh_g * mm_per_m));
        const double ratio = Fl_br / (Fh_g * mm_per_m);
        cA = Psi_s * FreestandingCoefficient('A', ratio);
        cB = Psi_s * FreestandingCoefficient('B', ratio);
        cC = Psi_s * FreestandingCoefficient('C', ratio);
        cD = Psi_s * FreestandingCoefficient('D', ratio);
    }
    v.Add(VK::Fcp_net_pos_A_Psi_s, cA);
    v.Add(VK::Fcp_net_pos_B_Psi_s, cB);
    v.Add(VK::Fcp_net_pos_C_Psi_s, cC);
    v.Add(VK::Fcp_net_pos_D_Psi_s, cD);
    if (!FW_international) {
        const double sum = cA * l_A + cB * l_B + cC * l_C + cD * l_D;
        v.Add(VK::W_posk, sum * Fq_p * 2 * Fh_br / mm2_per_m2);
        v.Add(VK::W_negk, -sum * Fq_p * 2 * Fh_br / mm2_per_m2);
    }
}

void TKio::CalculateWindNotDetached() {
    using VK = ValueKey;
    TValueDB& v = FValueDB;
    v.Add(VK::A_railing, Fh_br * Fl_br / mm2_per_m2);
    double cpePos = 1, cpeNeg = -1.7; // conservative assumption
    if (IsNotDetachedInputComplete()) {
        const double r = FBuilding_h / FBuilding_d;
        v.Add(VK::Building_h_d, r);
        const char16_t area = FBuildingArea;
        cpePos = area == u'D' ? 1 : 0;
        // External pressure coefficients c_pe,1 for small areas; an h/d that fits no band gives 0.
        auto banded = [r](double atOne, double span, double atFive) {
            if (r <= 1)
                return atOne;
            if (r > 1 && r < 5)
                return atOne - span * (r - 1) / 4;
            if (r >= 5)
                return atFive;
            return 0.0;
        };
        switch (area) {
        case u'A': cpeNeg = banded(-1.4, 0.3, -1.7); break;
        case u'B': cpeNeg = -1.1; break;
        case u'C':
        case u'E': cpeNeg = banded(-0.5, 0.2, -0.7); break;
        default: cpeNeg = 0; break; // 'D'
        }
    }
    v.Add(VK::Fcpe_pos_1, cpePos);
    v.Add(VK::Fcpe_neg_1, cpeNeg);
    if (!FW_international) {
        v.Add(VK::W_posk, cpePos * Fq_p * Fh_br * Fl_br / mm2_per_m2);
        v.Add(VK::W_negk, cpeNeg * Fq_p * Fh_br * Fl_br / mm2_per_m2);
    }
}
