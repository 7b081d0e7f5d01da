// Proofs of the load introduction at the front pressure bearing (A) and the rear tension bearing (B),
// the serrated washer in its two variants, and the geometry checks.
//
// Each utilisation eta = S / R records S and the whole of R in one unit (kN, kNm or N/mm²): factors
// written in the numerator (1.5 / 2, 3, q, alpha_red) stay in S, the design strength with its area,
// section modulus, reduction and interaction factors forms R.

#include <cmath>
#include <numbers>

#include "ClassKio.h"
#include "KioCalcHelpers.h"
#include "KioConstants.h"

using namespace kio::calc;

namespace {

const double Sqrt3 = std::sqrt(3.0);
constexpr double Pi = std::numbers::pi;

} // namespace

void TKio::EvaluateLoadIntroductionProofs() {
    using MK = ModelKey;
    using VK = ValueKey;
    using PV = ProofValueKey;
    using DK = DesignKey;
    using EK = EnvelopeKind;
    const TModelDB& m = FModelDB;
    const TValueDB& v = FValueDB;
    TProofValueDB& pv = FProofValueDB;
    auto store = [&pv](PV key, double value) {
        pv.Add(key, value);
        return value;
    };

    // Envelope forces (kN) and moment (kNm)
    const double minA_z = Env(EK::Min, DK::A_z_d);
    const double A_z = Env(EK::MaxAbs, DK::A_z_d);
    const double M_yA = Env(EK::MaxAbs, DK::M_y_d_A);
    const double B_z = Env(EK::MaxAbs, DK::B_z_d);
    const double B_x = Env(EK::MaxAbs, DK::B_x_d);
    const double B_y = Env(EK::MaxAbs, DK::B_y_d);
    // Model values (mm, mm², kN, kNm)
    const double t = m[MK::t], r = m[MK::r_], b_1 = m[MK::b_1], M_plyd = m[MK::M_plyd], a_fp = m[MK::a_fp];
    const double a_tp = m[MK::a_tp], t_tp = m[MK::t_tp], d_1 = m[MK::d_1], a_w = m[MK::a_w],
                 N_Rd = m[MK::N_Rd];
    const double t_fp = m[MK::t_fp], A_c0 = m[MK::A_c0], A_c1 = m[MK::A_c1], d_l = m[MK::d_l],
                 c_t = m[MK::c_t];
    const double l_t = m[MK::l_t], h_t = m[MK::h_t], b_t = m[MK::b_t], n_t = m[MK::n_t], t_t = m[MK::t_t];
    const double s_t = m[MK::s_t], d_s = m[MK::d_s], S = m[MK::S], alpha_1 = m[MK::alpha_1],
                 alpha_2 = m[MK::alpha_2], W_ZU = m[MK::W_ZU];
    const double e_1x = m[MK::e_1x_d_l], e_2x = m[MK::e_2x_d_l], e_1y = m[MK::e_1y_d_l],
                 e_2y = m[MK::e_2y_d_l];
    const double f_min = m[MK::f_min], l_slot = m[MK::l_slot], t_e = m[MK::t_e], b_fp = m[MK::b_fp];
    // Design strengths (N/mm²)
    const double f_ysd = v[VK::f_ysd], f_ytd = v[VK::f_ytd], f_ywd = v[VK::f_ywd], f_ycd = v[VK::f_ycd];
    const double f_usd = v[VK::f_usd], f_ucd = v[VK::f_ucd], f_cd_deck = v[VK::f_cd_deck],
                 alpha_red = v[VK::alpha_red];
    const double g_t = Fg_t;

    // Envelope values the acting values are built from
    const TEnvelopeKey kA_z{EK::MaxAbs, DK::A_z_d}, kB_z{EK::MaxAbs, DK::B_z_d}, kB_x{EK::MaxAbs, DK::B_x_d},
        kB_y{EK::MaxAbs, DK::B_y_d};

    // --- Front pressure bearing ---------------------------------------------------------------------
    const double Value4_weldseam = 0.7 * v[VK::f_yd]; // shown with the lift-off as with the weld seams
    // No lift-off (kN)
    AddProof(ProofKey::Takeoff,
             Comparison(minA_z, 0, ">", minA_z > 0, Value4_weldseam, {{EK::Min, DK::A_z_d}}));

    {
        // Web crippling (kN)
        const double R_dB =
            store(PV::R_dB, (std::sqrt(0.02 * a_fp / t) + 0.5) * (1 - 0.1 * std::sqrt(r / t)) * 0.111 *
                                (t * t) * std::sqrt(E_s * f_ysd) * 3.4 / N_per_kN);
        // Plastic moment reduced by the bearing force (kNm)
        const double M_Rd = M_plyd * (1 - 0.2 * (A_z * A_z) / (R_dB * R_dB));
        TKIOProof web =
            Utilisation(store(PV::value_web, M_yA / M_Rd), M_yA, M_Rd, M_plyd, {{EK::MaxAbs, DK::M_y_d_A}});
        // A_z beyond sqrt(5) R_dB leaves no plastic moment: the reduction has left its range and the
        // web cannot carry the bearing force, whatever the sign of M_yA.
        if (M_Rd <= 0)
            MakeNotComputable(web);
        AddProof(ProofKey::Web, web);
    }

    if (FModalityAdjustable) {
        // Threaded plate: shear (kN), bending (kNm), equivalent stress (N/mm²)
        {
            const double V_Rd = f_ytd * t_tp * (a_tp - d_1) / Sqrt3; // N
            AddProof(ProofKey::LLI_1,
                     Utilisation(store(PV::value_lli_1,
                                       A_z * 1.5 / 2 * N_per_kN / (f_ytd * t_tp * (a_tp - d_1) / Sqrt3)),
                                 A_z * 1.5 / 2, V_Rd / N_per_kN, f_ytd / Sqrt3, {kA_z}));
        }
        {
            const double M_Rd = f_ytd * (a_tp - d_1) * (t_tp * t_tp) / 6; // Nmm
            AddProof(ProofKey::LLI_2,
                     RequirePositive(
                         Utilisation(store(PV::value_lli_2, A_z * (b_1 - 2 * t) / 4 * N_per_kN /
                                                                (f_ytd * (a_tp - d_1) * (t_tp * t_tp) / 6)),
                                     A_z * (b_1 - 2 * t) / 4 / mm_per_m, M_Rd / Nmm_per_kNm, f_ytd, {kA_z}),
                         {b_1 - 2 * t}));
        }
        {
            const double sigma = (b_1 - 2 * t) * 1.5 / ((a_tp - d_1) * (t_tp * t_tp));
            const double tau = 0.75 / (t_tp * (a_tp - d_1));
            const double sigma_v = A_z * std::sqrt(sigma * sigma + 3 * (tau * tau)) * N_per_kN; // N/mm²
            AddProof(ProofKey::LLI_3,
                     RequirePositive(
                         Utilisation(store(PV::value_lli_3, A_z * std::sqrt(sigma * sigma + 3 * (tau * tau)) *
                                                                N_per_kN / (f_ytd * EquivalentStressAllowance)),
                                     sigma_v, EquivalentStressAllowance * f_ytd, f_ytd, {kA_z}),
                         {b_1 - 2 * t, a_tp - d_1, t_tp}));
        }

        // Welds of the threaded plate (N/mm²)
        AddProof(ProofKey::LLI_4,
                 RequirePositive(
                     Utilisation(store(PV::value_lli_4, (A_z * N_per_kN / (a_tp * 2 * a_w)) / (f_ywd * 0.95)),
                                 A_z * N_per_kN / (a_tp * 2 * a_w), 0.95 * f_ywd, f_ywd, {kA_z}),
                     {a_tp, a_w}));

        // Adjusting screw in compression (kN)
        AddProof(ProofKey::LLI_5, Utilisation(store(PV::value_lli_5, A_z / N_Rd), A_z, N_Rd, N_Rd, {kA_z}));

        // Punching of the foot plate (kN)
        {
            const double V_Rd = f_ysd * d_1 * Pi * t_fp / Sqrt3; // N
            AddProof(ProofKey::LLI_6,
                     Utilisation(store(PV::value_lli_6, A_z * N_per_kN / (f_ysd * d_1 * Pi * t_fp / Sqrt3)),
                                 A_z, V_Rd / N_per_kN, f_ysd / Sqrt3, {kA_z}));
        }
    }

    {
        // Concrete of the slab under the bearing plate (N)
        const double F_Rdu = Smaller(f_cd_deck * A_c0 * std::sqrt(A_c1 / A_c0), 3 * f_cd_deck * A_c0);
        AddProof(ProofKey::LLI_7, Utilisation(store(PV::value_lli_7, A_z * N_per_kN / F_Rdu), A_z,
                                              F_Rdu / N_per_kN, f_cd_deck, {kA_z}));
    }

    // --- Rear tension bearing: chord and toothing ---------------------------------------------------
    const double a = ((b_1 - t) - d_l) / 2;
    const double k = (a - (c_t - d_l) / 4) * 5;
    const double L_e = l_t + k;                  // effective chord length
    const double W_c = L_e * 1.25 * (t * t) / 6; // section modulus of the chord
    const double lever = a - (c_t - d_l) * 3 / 8;

    {
        // Shear of the chord (kN)
        const double V_Rd = f_ysd * t * 4 * L_e / Sqrt3; // N
        AddProof(ProofKey::LLA_1,
                 Utilisation(store(PV::value_lla_1, B_z * 3 * N_per_kN / (f_ysd * t * 4 * L_e / Sqrt3)),
                             B_z * 3, V_Rd / N_per_kN, f_ysd / Sqrt3, {kB_z}));
    }
    // Bending of the chord (kNm)
    AddProof(ProofKey::LLA_2,
             RequirePositive(Utilisation(store(PV::value_lla_2, lever * (B_z / 2 * N_per_kN) / (f_ysd * W_c)),
                                         lever * (B_z / 2) / mm_per_m, f_ysd * W_c / Nmm_per_kNm, f_ysd, {kB_z}),
                             {lever}));

    {
        // Equivalent stress of the chord (N/mm²)
        const double sigma = lever * 0.5 / W_c;
        const double tau = 3 / (t * 4 * L_e);
        AddProof(ProofKey::LLA_3,
                 RequirePositive(
                     Utilisation(store(PV::value_lla_3, B_z * std::sqrt(sigma * sigma + 3 * (tau * tau)) *
                                                            N_per_kN / (f_ysd * EquivalentStressAllowance)),
                                 B_z * std::sqrt(sigma * sigma + 3 * (tau * tau)) * N_per_kN,
                                 EquivalentStressAllowance * f_ysd, f_ysd, {kB_z}),
                     {lever, W_c, L_e, t}));
    }

    const double Value4_toothing = f_ysd / Sqrt3;
    {
        // Shear of the toothing (N/mm²) against the weaker of chord and washer steel
        const double f_v = Smaller(f_ysd, f_ycd) / Sqrt3;
        const double A_T = n_t * b_t * (h_t - g_t) / (2 * h_t) * 0.8; // tooth area
        AddProof(ProofKey::LLA_4,
                 RequirePositive(Utilisation(store(PV::value_lla_4, (B_x / 4) / (t_t * A_T) / f_v * N_per_kN),
                                             (B_x / 4) * N_per_kN / (t_t * A_T), f_v, Value4_toothing, {kB_x}),
                                 {A_T, t_t}));
    }

    // --- Serrated washer -------------------------------------------------------------------------------
    const double x_beta = store(PV::x_beta_washer, Larger(Smaller(e_2x - 0.5, 1.0), 0.3));
    const double x_alpha = store(PV::x_alpha_washer, 1.32 * e_1x - 0.12 - 0.16 * (e_1x * e_1x));
    const double y_beta = store(PV::y_beta_washer, Larger(Smaller(e_2y - 0.5, 1.0), 0.3));
    const double y_alpha = store(PV::y_alpha_washer, 1.32 * e_1y - 0.12 - 0.16 * (e_1y * e_1y));

    const double st_tt = s_t - t_t;
    const double A_S = Pi * (S * S) / 4;
    const double A_n = l_t * c_t - A_S;
    const double q = A_n / (l_t * 2 * c_t);
    const double W_s = l_t * 1.25 * (st_tt * st_tt) / 6;
    const double ct_dl = c_t - d_l;
    // Bearing of the bolt in x and y (kN): strength, washer factors and bearing area form the resistance.
    const double A_b = d_s * st_tt / 1.25; // mm²
    // Shear (kN), bending (kNm) and equivalent stress (N/mm²) of the washer in z, in the washer's
    // strength f_d.
    auto addZ = [&](ProofKey shear, ProofKey bending, ProofKey equivalent, PV vShear, PV vBending,
                    PV vEquivalent, double f_d, double value4Shear, double value4Bending,
                    double value4Equivalent) {
        const double V_Rd = f_d * 2 * l_t * st_tt / Sqrt3; // N
        AddProof(shear, RequirePositive(Utilisation(store(vShear, (B_z * 3 * N_per_kN * q) /
                                                                      (f_d * 2 * l_t * st_tt / Sqrt3)),
                                                    B_z * 3 * q, V_Rd / N_per_kN, value4Shear, {kB_z}),
                                        {A_n}));
        AddProof(bending, RequirePositive(
                              Utilisation(store(vBending, ((c_t - S) / 4 * B_z * N_per_kN * q) / (f_d * W_s)),
                                          (c_t - S) / 4 * B_z * q / mm_per_m, f_d * W_s / Nmm_per_kNm,
                                          value4Bending, {kB_z}),
                              {A_n, c_t - S}));
        const double sigma = (c_t - S) / 4 * q / W_s;
        const double tau = 3 * q / (st_tt * 2 * l_t);
        AddProof(equivalent,
                 RequirePositive(
                     Utilisation(store(vEquivalent, B_z * std::sqrt(sigma * sigma + 3 * (tau * tau)) * N_per_kN /
                                                        (f_d * EquivalentStressAllowance)),
                                 B_z * std::sqrt(sigma * sigma + 3 * (tau * tau)) * N_per_kN,
                                 EquivalentStressAllowance * f_d, value4Equivalent, {kB_z}),
                     {A_n, c_t - S, W_s, st_tt, l_t}));
    };

    if (!FZLineStandard) {
        // Custom washer; every proof shows the toothing's f_ysd / sqrt(3)
        const double value4 = Value4_toothing;
        AddProof(ProofKey::X_V1,
                 Utilisation(
                     store(PV::value_x_v1, B_x * N_per_kN / (f_usd * x_alpha * d_s * st_tt / 1.25) / x_beta),
                     B_x, f_usd * x_alpha * A_b * x_beta / N_per_kN, value4, {kB_x}));
        AddProof(ProofKey::Y_V1,
                 Utilisation(
                     store(PV::value_y_v1, B_y * N_per_kN / (f_usd * y_beta * y_alpha * d_s * st_tt / 1.25)),
                     B_y, f_usd * y_beta * y_alpha * A_b / N_per_kN, value4, {kB_y}));
        addZ(ProofKey::Z_V1_1, ProofKey::Z_V1_2, ProofKey::Z_V1_3, PV::value_z_v1_1, PV::value_z_v1_2,
             PV::value_z_v1_3, f_ysd, value4, value4, value4);
        // Section 1: shear (kN), normal stress and equivalent stress (N/mm²)
        {
            const double V_Rd = f_ysd * 2 * d_l * t_t / Sqrt3; // N
            AddProof(ProofKey::XY_V1_1,
                     Utilisation(store(PV::value_xy_v1_1,
                                       B_y * alpha_red * 1.5 / (f_ysd * 2 * d_l * t_t / Sqrt3) * N_per_kN),
                                 B_y * alpha_red * 1.5, V_Rd / N_per_kN, value4, {kB_y}));
        }
        const double sigma_1 = B_x * (s_t * 0.5 / 2) / (d_l * 1.25 * (t_t * t_t) / 6) +
                               B_x * 0.5 / (t_t * d_l) +
                               alpha_1 * 0.5 * B_y * alpha_red / (t_t * 1.25 * (d_l * d_l) / 6);
        AddProof(ProofKey::XY_V1_2,
                 RequirePositive(Utilisation(store(PV::value_xy_v1_2, sigma_1 / f_ysd * N_per_kN),
                                             sigma_1 * N_per_kN, f_ysd, value4, {kB_x, kB_y}),
                                 {d_l, t_t, s_t}));
        const double tau_1 = B_y * alpha_red * 1.5 / (t_t * 2 * d_l);
        AddProof(ProofKey::XY_V1_3,
                 RequirePositive(
                     Utilisation(store(PV::value_xy_v1_3, std::sqrt(sigma_1 * sigma_1 + 3 * (tau_1 * tau_1)) *
                                                              N_per_kN / (f_ysd * EquivalentStressAllowance)),
                                 std::sqrt(sigma_1 * sigma_1 + 3 * (tau_1 * tau_1)) * N_per_kN,
                                 EquivalentStressAllowance * f_ysd, value4, {kB_x, kB_y}),
                     {d_l, t_t, s_t}));
        // Section 2: shear (kN), normal stress and equivalent stress (N/mm²)
        {
            const double V_Rd = f_ysd * 2 * ct_dl * st_tt / Sqrt3; // N
            AddProof(ProofKey::XY_V1_4,
                     Utilisation(store(PV::value_xy_v1_4, B_y * alpha_red * 1.5 /
                                                              (f_ysd * 2 * ct_dl * st_tt / Sqrt3) * N_per_kN),
                                 B_y * alpha_red * 1.5, V_Rd / N_per_kN, value4, {kB_y}));
        }
        const double sigma_2 = B_x * (s_t * 0.5 / 2) / (ct_dl * 1.25 * (st_tt * st_tt) / 6) +
                               B_x * 0.5 / (st_tt * ct_dl) + alpha_2 * 0.5 * B_y * alpha_red / (W_ZU * 1.25);
        AddProof(ProofKey::XY_V1_5,
                 RequirePositive(Utilisation(store(PV::value_xy_v1_5, sigma_2 / f_ysd * N_per_kN),
                                             sigma_2 * N_per_kN, f_ysd, value4, {kB_x, kB_y}),
                                 {ct_dl, st_tt, s_t, W_ZU}));
        const double tau_2 = B_y * alpha_red * 1.5 / (st_tt * 2 * ct_dl);
        AddProof(ProofKey::XY_V1_6,
                 RequirePositive(
                     Utilisation(store(PV::value_xy_v1_6, std::sqrt(sigma_2 * sigma_2 + 3 * (tau_2 * tau_2)) *
                                                              N_per_kN / (f_ysd * EquivalentStressAllowance)),
                                 std::sqrt(sigma_2 * sigma_2 + 3 * (tau_2 * tau_2)) * N_per_kN,
                                 EquivalentStressAllowance * f_ysd, value4, {kB_x, kB_y}),
                     {ct_dl, st_tt, s_t, W_ZU}));
    } else {
        // Standard washer of cast steel; the bearing proofs show the toothing's f_ysd / sqrt(3), the
        // pressure on the Z-line the washer's f_ycd
        const double W_2 = ct_dl * 1.25 * (st_tt * st_tt) / 6;
        AddProof(ProofKey::X_V2,
                 Utilisation(
                     store(PV::value_x_v2, B_x * N_per_kN / (f_ucd * x_alpha * d_s * st_tt / 1.25) / x_beta),
                     B_x, f_ucd * x_alpha * A_b * x_beta / N_per_kN, Value4_toothing, {kB_x}));
        AddProof(ProofKey::Y_V2,
                 Utilisation(
                     store(PV::value_y_v2, B_y * N_per_kN / (f_ucd * y_beta * y_alpha * d_s * st_tt / 1.25)),
                     B_y, f_ucd * y_beta * y_alpha * A_b / N_per_kN, Value4_toothing, {kB_y}));
        addZ(ProofKey::Z_V2_1, ProofKey::Z_V2_2, ProofKey::Z_V2_3, PV::value_z_v2_1, PV::value_z_v2_2,
             PV::value_z_v2_3, f_ycd, f_ycd / Sqrt3, f_ycd, f_ycd);
        {
            const double V_Rd = f_ycd * 2 * ct_dl * st_tt / Sqrt3; // N
            AddProof(ProofKey::XY_V2_1,
                     Utilisation(store(PV::value_xy_v2_1, B_y * alpha_red * 1.5 /
                                                              (f_ycd * 2 * ct_dl * st_tt / Sqrt3) * N_per_kN),
                                 B_y * alpha_red * 1.5, V_Rd / N_per_kN, f_ycd / Sqrt3, {kB_y}));
        }
        const double sigma_X = (s_t / 2 - t_t / 2) * (B_x * 0.5) / W_2 + B_x * 0.5 / (st_tt * ct_dl) +
                               (l_t + g_t) * 0.5 / 4 * B_y * alpha_red / (W_ZU * 1.25);
        AddProof(ProofKey::XY_V2_2,
                 RequirePositive(Utilisation(store(PV::value_xy_v2_2, sigma_X / f_ycd * N_per_kN),
                                             sigma_X * N_per_kN, f_ycd, f_ycd, {kB_x, kB_y}),
                                 {W_2, st_tt, ct_dl, s_t - t_t, l_t + g_t, W_ZU}));
        // The sqrt(3) stands in the denominator of the area.
        const double tau_X = B_y * alpha_red * 1.5 / (2 * ct_dl * st_tt / Sqrt3);
        AddProof(ProofKey::XY_V2_3,
                 RequirePositive(
                     Utilisation(store(PV::value_xy_v2_3, std::sqrt(sigma_X * sigma_X + 3 * (tau_X * tau_X)) *
                                                              N_per_kN / (f_ycd * EquivalentStressAllowance)),
                                 std::sqrt(sigma_X * sigma_X + 3 * (tau_X * tau_X)) * N_per_kN,
                                 EquivalentStressAllowance * f_ycd, f_ycd, {kB_x, kB_y}),
                     {W_2, st_tt, ct_dl, l_t + g_t, W_ZU}));
        // Shear of the bolt's resultant on its contact area (N/mm²)
        const double R = std::sqrt((B_x / 2) * (B_x / 2) + (B_y / 2) * (B_y / 2));
        AddProof(
            ProofKey::XY_V2_4,
            RequirePositive(
                Utilisation(store(PV::value_xy_v2_4, R / (d_l * (l_t - g_t) / 2) * N_per_kN / (f_ysd / Sqrt3)),
                            R / (d_l * (l_t - g_t) / 2) * N_per_kN, f_ysd / Sqrt3, f_ycd, {kB_x, kB_y}),
                {d_l, l_t - g_t}));
    }

    // --- Geometry checks (mm) ---------------------------------------------------------------------------
    const double Value4_last = FZLineStandard ? f_ycd : Value4_toothing; // that of the washer's last proof
    AddProof(ProofKey::SillPlateThickness, Comparison(Ff, f_min, ">=", Ff >= f_min, Value4_last, {}));
    {
        const double g = (FL - 16) - l_slot - t_e - 50 - b_fp / 2 - Fe_;
        AddProof(ProofKey::GeometryCheckAB, Comparison(g, 0, ">=", g >= 0, Value4_last, {}));
    }
    if (FModalityAdjustable) {
        const double g = Fe_ - a_tp / 2 + 50;
        AddProof(ProofKey::GeometryCheckAdj, Comparison(g, 0, ">=", g >= 0, Value4_last, {}));
    }
}
