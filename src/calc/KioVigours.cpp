// Support reactions and internal forces of one anchor per characteristic action. The anchor is a
// cantilever resting on A (front compression bearing), held down at B (rear tension bearing, l_2
// behind A) and carrying the panel at C (lever l_1 in front of A); each anchor takes half the panel.

#include "ClassKio.h"
#include "KioConstants.h"

using namespace kio::calc;

void TKio::CalculateVigoursMX() {
    if (!FIsValueDBCalculated)
        return;
    using VK = ValueKey;
    using F = ForceKey;
    using A = ActionKey;
    const TValueDB& v = FValueDB;
    // Actions (kN)
    const double G = v[VK::G_k], Wp = v[VK::W_posk], Wn = v[VK::W_negk], FT = v[VK::F_Tk];
    const double H1 = v[VK::H_1k], H2 = v[VK::H_2k], V1 = v[VK::V_1k], V2 = v[VK::V_2k];
    // Levers (mm)
    const double l1 = v[VK::l_1], l2 = v[VK::l_2], lk = v[VK::l_k];
    const double x = Fx;
    const double e1 = Fh_br / 2 + Fx + Fa_1z;
    const double e2 = Fh_br / 2 + Fx + Fa_2z;
    const double a_1y = Fa_1y, a_2y = Fa_2y;
    const double I_y = FModelDB[ModelKey::I_y]; // mm⁴
    const double E = E_s;                       // N/mm²

    TVigoursMX& mx = FVigoursMX;
    mx.Cells = {};
    mx.Created = true;
    auto row = [&mx](F force, double g, double wp, double wn, double ft, double h1, double h2, double v1,
                     double v2) {
        mx.Set(force, A::G_k, g);
        mx.Set(force, A::W_posk, wp);
        mx.Set(force, A::W_negk, wn);
        mx.Set(force, A::F_Tk, ft);
        mx.Set(force, A::H_1k, h1);
        mx.Set(force, A::H_2k, h2);
        mx.Set(force, A::V_1k, v1);
        mx.Set(force, A::V_2k, v2);
    };

    // Reactions (kN)
    row(F::A_z_k, G * (l1 + l2) / (2 * l2), Wp * x / (2 * l2), Wn * x / (2 * l2), 0, H1 * e1 / (2 * l2),
        H2 * e2 / (2 * l2), V1 * (l1 + a_1y + l2) / (2 * l2), V2 * (l1 + a_2y + l2) / (2 * l2));
    row(F::B_x_k, 0, Wp / 2, 0, 0, H1 / 2, H2 / 2, 0, 0);
    row(F::B_z_k, G * l1 / (2 * l2), Wp * x / (2 * l2), Wn * x / (2 * l2), 0, H1 * e1 / (2 * l2),
        H2 * e2 / (2 * l2), V1 * (l1 + a_1y) / (2 * l2), V2 * (l1 + a_2y) / (2 * l2));
    row(F::B_y_k, 0, 0, 0, FT, 0, 0, 0, 0);

    // Point A (kN, kNm); the shear jumps at the support: li left of A, re right of A
    row(F::N_k_A, 0, Wp / 2, 0, 0, H1 / 2, H2 / 2, 0, 0);
    row(F::V_z_k_li_A, G / 2, 0, 0, 0, 0, 0, V1 / 2, V2 / 2);
    row(F::V_z_k_re_A, -G * l1 / (2 * l2), -Wp * x / (2 * l2), -Wn * x / (2 * l2), 0, -H1 * e1 / (2 * l2),
        -H2 * e2 / (2 * l2), -V1 * (l1 + a_1y) / (2 * l2), -V2 * (l1 + a_2y) / (2 * l2));
    row(F::V_y_k_A, 0, 0, 0, FT, 0, 0, 0, 0);
    row(F::M_y_k_A, G * l1 / 2 / mm_per_m, Wp * x / 2 / mm_per_m, Wn * x / 2 / mm_per_m, 0,
        H1 * e1 / 2 / mm_per_m, H2 * e2 / 2 / mm_per_m, V1 * (l1 + a_1y) / 2 / mm_per_m,
        V2 * (l1 + a_2y) / 2 / mm_per_m);
    row(F::M_z_k_A, 0, 0, 0, FT * l2 / mm_per_m, 0, 0, 0, 0);

    // Point B
    row(F::N_k_B, 0, Wp / 2, 0, 0, H1 / 2, H2 / 2, 0, 0);
    row(F::V_z_k_B, G * l1 / (2 * l2), Wp * x / (2 * l2), Wn * x / (2 * l2), 0, H1 * e1 / (2 * l2),
        H2 * e2 / (2 * l2), V1 * (l1 + a_1y) / (2 * l2), V2 * (l1 + a_2y) / (2 * l2));
    row(F::V_y_k_B, 0, 0, 0, FT, 0, 0, 0, 0);
    row(F::M_y_k_B, 0, 0, 0, 0, 0, 0, 0, 0);
    row(F::M_z_k_B, 0, 0, 0, 0, 0, 0, 0, 0);

    // Point C
    row(F::N_k_C, 0, Wp / 2, 0, 0, H1 / 2, H2 / 2, 0, 0);
    row(F::V_z_k_C, G / 2, 0, 0, 0, 0, 0, V1 / 2, V2 / 2);
    row(F::V_y_k_C, 0, 0, 0, FT, 0, 0, 0, 0);
    row(F::M_y_k_C, 0, Wp * x / 2 / mm_per_m, Wn * x / 2 / mm_per_m, 0, H1 * e1 / 2 / mm_per_m,
        H2 * e2 / 2 / mm_per_m, V1 * a_1y / 2 / mm_per_m, V2 * a_2y / 2 / mm_per_m);
    row(F::M_z_k_C, 0, 0, 0, FT * lk / mm_per_m, 0, 0, 0, 0);

    // Displacements of C (mm); c turns kN into N
    const double c = l1 / (3 * E * I_y) * N_per_kN;
    row(F::f_y_C, 0, 0, 0, AlphaT * 0.5 * FDelta_T * Fl_0, 0, 0, 0, 0);
    row(F::f_z_C, c * G / 2 * (l2 + l1) * l1, c * Wp * x / 2 * (1.5 * l1 + l2),
        c * Wn * x / 2 * (1.5 * l1 + l2), 0, c * H1 * e1 / 2 * (1.5 * l1 + l2),
        c * H2 * e2 / 2 * (1.5 * l1 + l2), c * (V1 / 2 * a_1y * (1.5 * l1 + l2) + V1 / 2 * l1 * (l2 + l1)),
        c * (V2 / 2 * a_2y * (1.5 * l1 + l2) + V2 / 2 * l1 * (l2 + l1)));

    FIsVigoursMXCalculated = true;
}
