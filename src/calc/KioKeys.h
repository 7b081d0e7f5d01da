/*
 * Expands each of seven key lists twice, once into a scoped enumeration and once into an array of
 * strings, so the position of an entry is both its enumerator value and the index of its name.
 * Code that knows its key uses the enumerator and gets the string through KeyName; code that
 * starts from a string goes back through the Find function of the same table. An entry inserted in
 * a list shifts all later ones in both expansions together. The force and design lists are also
 * paired by position, and the envelope prefixes follow the envelope kinds, so those pairs must be
 * changed in step.
 */
#pragma once

// Keys of the intermediate tables of a design case. Each table has a fixed set of keys; the
// enumerations index them, the name tables give the key strings that dialogs, print-outs and
// the command-line output read. A key is defined here once, so a typo cannot create a new key.

#include <cstdint>
#include <string_view>

// clang-format off

// Catalogue values of the current model, then the derived section and component values.
#define KIO_MODEL_KEYS(X) \
    X(Model, "Model") \
    X(L_min, "L_min") X(L_med, "L_med") X(L_max, "L_max") X(L_max_admin, "L_max_admin") \
    X(h, "h") X(b, "b") X(b_2, "b_2") X(t, "t") X(r_, "r_") X(c_nom_i, "c_nom_i") X(c_nom_e, "c_nom_e") \
    X(phi, "phi") X(i, "i") X(o, "o") X(d_con, "d_con") X(l_con, "l_con") X(a_w, "a_w") \
    X(lambda, "lambda") X(A_k, "A_k") X(d_1, "d_1") X(d_LV, "d_LV") X(A_Sp_S, "A_Sp=S") \
    X(length_bolt, "length_bolt") X(alpha, "alpha") X(a_sp, "a_sp") X(b_sp, "b_sp") X(t_sp, "t_sp") \
    X(t_sp_D5418, "t_sp_D5418") X(a_tp, "a_tp") X(t_tp, "t_tp") X(d_s, "d_s") X(S, "S") \
    X(normWasher_diameter, "normWasher_diameter") X(normWasher_thickness, "normWasher_thickness") \
    X(e, "e") X(n_t, "n_t") X(h_t, "h_t") X(b_t, "b_t") X(t_t, "t_t") X(c_t, "c_t") X(l_t, "l_t") \
    X(L_t, "L_t") X(s_t_t_t, "s_t-t_t") X(d_l, "d_l") X(d_J, "d_J") \
    X(serratedWasher_L_t, "serratedWasher_L_t") X(l_w, "l_w") \
    X(l_slot, "l_slot") X(l_over, "l_over") \
    X(b_1, "b_1") X(a, "a") X(h_pt2, "h_pt2") X(b_pt2, "b_pt2") X(A_0, "A_0") X(A, "A") X(r_pt2, "r_pt2") \
    X(BB, "BB") X(e_pt2, "e_pt2") X(I_0, "I_0") X(I_z, "I_z") X(H, "H") X(z_s, "z_s") X(I_y, "I_y") \
    X(W_z, "W_z") X(W_y, "W_y") X(A_s, "A_s") \
    X(f_min, "f_min") X(t_e, "t_e") X(f_min_2, "f_min/2") X(te_fmin_2, "te-fmin/2") \
    X(l_slot_drop, "l_slot_drop") X(l_slot_ninja, "l_slot_ninja") \
    X(l_slot_drop_overhang_back_axle, "l_slot_drop_overhang_back_axle") \
    X(l_slot_ninja_overhang_back_axle, "l_slot_ninja_overhang_back_axle") \
    X(N_pld, "N_pld") X(N_plk, "N_plk") X(M_plzk, "M_plzk") X(M_plzd, "M_plzd") X(h_, "h_") X(h_2u, "h__") \
    X(M_plyk, "M_plyk") X(M_plyd, "M_plyd") X(V_plzk, "V_plzk") X(V_plyk, "V_plyk") X(V_plzd, "V_plzd") \
    X(V_plyd, "V_plyd") X(alpha_pl_z, "alpha_pl_z") X(alpha_pl_y, "alpha_pl_y") X(f_yd, "f_yd") X(z_0, "z_0") \
    X(d, "d") X(x, "x") X(A_c, "A_c") X(A_s_lever, "A_s_lever") X(nA_s_lever, "n*A_s_lever") X(z, "z") \
    X(F_cd, "F_cd") \
    X(D_min, "D_min") X(le_0_7t, "<=0.7t") X(ge_sqrtphi_0_5, ">=phi^0.5-0.5mm") X(ge_0_4phi, ">=0.4phi") \
    X(A_Sch, "A_Sch") X(gap_threaded_plate, "gap_threaded_plate") \
    X(ue, "ue") X(S_K, "S_K") X(i_radius, "i_radius") X(lambda_K, "lambda_K") X(lambda_a, "lambda_a") \
    X(lambdaBar_K, "lambda__K") X(k, "k") X(K, "K") X(redf_ybd, "redf_ybd") X(N_Rd, "N_Rd") \
    X(b_fp, "b_fp") X(t_fp, "t_fp") X(a_fp, "a_fp") X(b_tp, "b_tp") X(A_c0, "A_c0") X(r_1, "r_1") \
    X(A_c1, "A_c1") X(s_t, "s_t") X(plane_belt_section, "plane_belt_section") X(clear_span, "clear_span") \
    X(e_1x, "e_1x") X(e_1x_d_l, "e_1x/d_l") X(e_2x, "e_2x") X(e_2x_d_l, "e_2x/d_l") X(betax, "betax") \
    X(alpha_x, "alpha|x") X(beta_alpha_x, "beta_alpha|x") \
    X(e_1y, "e_1y") X(e_1y_d_l, "e_1y/d_l") X(e_2y, "e_2y") X(e_2y_d_l, "e_2y/d_l") X(betay, "betay") \
    X(alpha_y, "alpha|y") X(beta_alpha_y, "beta_alpha|y") \
    X(W_ZU, "W_ZU") X(e_back_bearing, "e_back_bearing") X(alpha_2, "alpha_2") X(alpha_1, "alpha_1") \
    X(alpha_1_LGA, "alpha_1_LGA") X(alpha_2_LGA, "alpha_2_LGA")

// Design strengths, geometry, section and action values.
#define KIO_VALUE_KEYS(X) \
    X(f_ytd, "f_ytd") X(f_ysd, "f_ysd") X(E_cm, "E_cm") X(f_cd, "f_cd") X(f_cd_deck, "f_cd_deck") \
    X(H_1k, "H_1k") X(H_2k, "H_2k") X(V_1k, "V_1k") X(V_2k, "V_2k") \
    X(f_ctk, "f_ctk") X(f_ctd, "f_ctd") X(f_bd, "f_bd") X(f_yd, "f_yd") X(f_ycd, "f_ycd") X(f_ywd, "f_ywd") \
    X(f_usd, "f_usd") X(f_ucd, "f_ucd") X(l_3, "l_3") X(l_br_h_br, "l_br/h_br") X(l_1, "l_1") X(l_2, "l_2") \
    X(l_k, "l_k") X(c_1, "c_1") X(i_z, "i_z") X(i_y, "i_y") X(s_kz, "s_kz") X(s_ky, "s_ky") \
    X(lambda_kz, "lambda_kz") X(lambdaBar_kz, "lambda__kz") X(kappa_z, "kappa_z") \
    X(lambda_ky, "lambda_ky") X(lambdaBar_ky, "lambda__ky") X(kappa_y, "kappa_y") \
    X(W_pl_z, "W_pl_z") X(W_pl_y, "W_pl_y") X(kappa, "kappa") X(lambdaBar_k, "lambda__k") \
    X(alpha_plz, "alpha_plz") X(alpha_ply, "alpha_ply") X(A_s, "A_s") X(d, "d") X(G_k, "G_k") \
    X(l_A, "l_A") X(l_B, "l_B") X(l_C, "l_C") X(l_D, "l_D") \
    X(x_w_h_w, "x_w/h_w") X(Psi_s, "Psi_s") X(l_br_h_g, "l_br/h_g") \
    X(Fcp_net_pos_A_Psi_s, "Fcp_net_pos_A_Psi_s") X(Fcp_net_pos_B_Psi_s, "Fcp_net_pos_B_Psi_s") \
    X(Fcp_net_pos_C_Psi_s, "Fcp_net_pos_C_Psi_s") X(Fcp_net_pos_D_Psi_s, "Fcp_net_pos_D_Psi_s") \
    X(A_railing, "A_railing") X(Building_h_d, "Building_h/Building_d") \
    X(Fcpe_pos_1, "Fcpe_pos_1") X(Fcpe_neg_1, "Fcpe_neg_1") \
    X(W_posk, "W_posk") X(W_negk, "W_negk") X(F_Tk, "F_Tk") X(f_T, "f_T") X(f_T_red, "f_T_red") \
    X(alpha_red, "alpha_red")

// Intermediate and final values of the proofs.
#define KIO_PROOF_VALUE_KEYS(X) \
    X(V_zd_A, "V_zd_A") X(V_zd_A_V_plzd, "V_zd_A/V_plzd") X(V_y_d_A_V_plyd, "V_y_d_A/V_plyd") \
    X(M_yd_0A, "M_yd_0A") X(Sheet1_posA, "Sheet1_posA") X(Sheet2_posA, "Sheet2_posA") \
    X(redM_plyd_A, "redM_plyd_A") X(Value_structural_safety_posA, "Value_structural_safety_posA") \
    X(V_zd_B_V_plzd, "V_zd_B/V_plzd") X(V_y_d_B_V_plyd, "V_y_d_B/V_plyd") \
    X(M_yd_0B, "M_yd_0B") X(Sheet1_posB, "Sheet1_posB") X(Sheet2_posB, "Sheet2_posB") \
    X(redM_plyd_B, "redM_plyd_B") X(Value_structural_safety_posB, "Value_structural_safety_posB") \
    X(V_zd_C_V_plzd, "V_zd_C/V_plzd") X(V_y_d_C_V_plyd, "V_y_d_C/V_plyd") \
    X(M_yd_0C, "M_yd_0C") X(Sheet1_posC, "Sheet1_posC") X(Sheet2_posC, "Sheet2_posC") \
    X(redM_plyd_C, "redM_plyd_C") X(Value_structural_safety_posC, "Value_structural_safety_posC") \
    X(ahead_buckling_top_chord, "ahead_buckling_top_chord") X(edge_buckling_top_chord, "edge_buckling_top_chord") \
    X(ahead_buckling_web, "ahead_buckling_web") X(edge_buckling_web, "edge_buckling_web") \
    X(ahead_buckling_bottom_chord, "ahead_buckling_bottom_chord") \
    X(edge_buckling_bottom_chord, "edge_buckling_bottom_chord") \
    X(buckling_minFd, "buckling_minFd") X(edge_buckling_top_chord_minFd, "edge_buckling_top_chord_minFd") \
    X(value_reinforcement, "value_reinforcement") X(value_concrete, "value_concrete") \
    X(value_weldseam, "value_weldseam") \
    X(R_dB, "R_dB") X(value_web, "value_web") \
    X(value_lli_1, "value_local_load_introduction_1") X(value_lli_2, "value_local_load_introduction_2") \
    X(value_lli_3, "value_local_load_introduction_3") X(value_lli_4, "value_local_load_introduction_4") \
    X(value_lli_5, "value_local_load_introduction_5") X(value_lli_6, "value_local_load_introduction_6") \
    X(value_lli_7, "value_local_load_introduction_7") \
    X(value_lla_1, "value_local_load_application_1") X(value_lla_2, "value_local_load_application_2") \
    X(value_lla_3, "value_local_load_application_3") X(value_lla_4, "value_local_load_application_4") \
    X(x_beta_washer, "x_beta_washer") X(x_alpha_washer, "x_alpha_washer") \
    X(y_beta_washer, "y_beta_washer") X(y_alpha_washer, "y_alpha_washer") \
    X(value_x_v1, "value_x_direction_variant_1") X(value_y_v1, "value_y_direction_variant_1") \
    X(value_z_v1_1, "value_z_direction_variant_1_1") X(value_z_v1_2, "value_z_direction_variant_1_2") \
    X(value_z_v1_3, "value_z_direction_variant_1_3") \
    X(value_xy_v1_1, "value_x_y_direction_variant_1_1") X(value_xy_v1_2, "value_x_y_direction_variant_1_2") \
    X(value_xy_v1_3, "value_x_y_direction_variant_1_3") X(value_xy_v1_4, "value_x_y_direction_variant_1_4") \
    X(value_xy_v1_5, "value_x_y_direction_variant_1_5") X(value_xy_v1_6, "value_x_y_direction_variant_1_6") \
    X(value_x_v2, "value_x_direction_variant_2") X(value_y_v2, "value_y_direction_variant_2") \
    X(value_z_v2_1, "value_z_direction_variant_2_1") X(value_z_v2_2, "value_z_direction_variant_2_2") \
    X(value_z_v2_3, "value_z_direction_variant_2_3") \
    X(value_xy_v2_1, "value_x_y_direction_variant_2_1") X(value_xy_v2_2, "value_x_y_direction_variant_2_2") \
    X(value_xy_v2_3, "value_x_y_direction_variant_2_3") X(value_xy_v2_4, "value_x_y_direction_variant_2_4")

// Proof identifiers; also the dictionary keys of the proofs' display names. "3.3_buckling" is the
// summary entry that the result overview adds.
#define KIO_PROOF_KEYS(X) \
    X(StructuralSafetyA, "3.1.1_structural_safety_posA") X(StructuralSafetyB, "3.1.2_structural_safety_posB") \
    X(StructuralSafetyC, "3.1.3_structural_safety_posC") X(Buckling, "3.3_buckling") \
    X(Buckling1, "3.3.1_buckling_1") X(Buckling2, "3.3.2_buckling_2") X(Buckling3, "3.3.3_buckling_3") \
    X(Buckling4, "3.3.4_buckling_4") X(Buckling5, "3.3.5_buckling_5") \
    X(Reinforcement, "4.1_reinforcement") X(Concrete, "4.2_concrete") X(Weldseam, "4.3_weldseam") \
    X(Takeoff, "5.1_takeoff") X(Web, "5.2_web") \
    X(LLI_1, "5.3.1_local_load_introduction_1") X(LLI_2, "5.3.2_local_load_introduction_2") \
    X(LLI_3, "5.3.3_local_load_introduction_3") X(LLI_4, "5.4_local_load_introduction_4") \
    X(LLI_5, "5.5_local_load_introduction_5") X(LLI_6, "5.6_local_load_introduction_6") \
    X(LLI_7, "5.7_local_load_introduction_7") \
    X(LLA_1, "6.1.1_local_load_application_1") X(LLA_2, "6.1.2_local_load_application_2") \
    X(LLA_3, "6.1.3_local_load_application_3") X(LLA_4, "6.2_local_load_application_4") \
    X(X_V1, "6.3.1_x_direction_variant_1") X(Y_V1, "6.3.2_y_direction_variant_1") \
    X(Z_V1_1, "6.4.1_z_direction_variant_1_1") X(Z_V1_2, "6.4.2_z_direction_variant_1_2") \
    X(Z_V1_3, "6.4.3_z_direction_variant_1_3") \
    X(XY_V1_1, "6.5.1_x_y_direction_variant_1_1") X(XY_V1_2, "6.5.2_x_y_direction_variant_1_2") \
    X(XY_V1_3, "6.5.3_x_y_direction_variant_1_3") X(XY_V1_4, "6.5.4_x_y_direction_variant_1_4") \
    X(XY_V1_5, "6.5.5_x_y_direction_variant_1_5") X(XY_V1_6, "6.5.6_x_y_direction_variant_1_6") \
    X(X_V2, "6.3.1_x_direction_variant_2") X(Y_V2, "6.3.2_y_direction_variant_2") \
    X(Z_V2_1, "6.4.1_z_direction_variant_2_1") X(Z_V2_2, "6.4.2_z_direction_variant_2_2") \
    X(Z_V2_3, "6.4.3_z_direction_variant_2_3") \
    X(XY_V2_1, "6.5.1_x_y_direction_variant_2_1") X(XY_V2_2, "6.5.2_x_y_direction_variant_2_2") \
    X(XY_V2_3, "6.5.3_x_y_direction_variant_2_3") X(XY_V2_4, "6.5.4_x_y_direction_variant_2_4") \
    X(SillPlateThickness, "sill_plate_thickness") X(GeometryCheckAB, "geometry check A-B") \
    X(GeometryCheckAdj, "geometry check adj")

// Characteristic forces at the anchor (rows of the internal-force table).
#define KIO_FORCE_KEYS(X) \
    X(A_z_k, "A_z_k") X(B_x_k, "B_x_k") X(B_z_k, "B_z_k") X(B_y_k, "B_y_k") \
    X(N_k_A, "N_k_A") X(V_z_k_li_A, "V_z_k_li_A") X(V_z_k_re_A, "V_z_k_re_A") X(V_y_k_A, "V_y_k_A") \
    X(M_y_k_A, "M_y_k_A") X(M_z_k_A, "M_z_k_A") \
    X(N_k_B, "N_k_B") X(V_z_k_B, "V_z_k_B") X(V_y_k_B, "V_y_k_B") X(M_y_k_B, "M_y_k_B") X(M_z_k_B, "M_z_k_B") \
    X(N_k_C, "N_k_C") X(V_z_k_C, "V_z_k_C") X(V_y_k_C, "V_y_k_C") X(M_y_k_C, "M_y_k_C") X(M_z_k_C, "M_z_k_C") \
    X(f_y_C, "f_y_C") X(f_z_C, "f_z_C")

// Characteristic actions (columns of the internal-force table).
#define KIO_ACTION_KEYS(X) \
    X(G_k, "G_k") X(W_posk, "W_posk") X(W_negk, "W_negk") X(F_Tk, "F_Tk") \
    X(H_1k, "H_1k") X(H_2k, "H_2k") X(V_1k, "V_1k") X(V_2k, "V_2k")

// Design forces of a load combination; the i-th design key combines the i-th characteristic force.
#define KIO_DESIGN_KEYS(X) \
    X(A_z_d, "A_z_d") X(B_x_d, "B_x_d") X(B_z_d, "B_z_d") X(B_y_d, "B_y_d") \
    X(N_d_A, "N_d_A") X(V_z_d_li_A, "V_z_d_li_A") X(V_z_de_re_A, "V_z_de_re_A") X(V_y_d_A, "V_y_d_A") \
    X(M_y_d_A, "M_y_d_A") X(M_z_d_A, "M_z_d_A") \
    X(N_d_B, "N_d_B") X(V_z_d_B, "V_z_d_B") X(V_y_d_B, "V_y_d_B") X(M_y_d_B, "M_y_d_B") X(M_z_d_B, "M_z_d_B") \
    X(N_d_C, "N_d_C") X(V_z_d_C, "V_z_d_C") X(V_y_d_C, "V_y_d_C") X(M_y_d_C, "M_y_d_C") X(M_z_d_C, "M_z_d_C") \
    X(f_y_C, "f_y_C") X(f_z_C, "f_z_C")

// clang-format on

#define KIO_ENUM_ENTRY(id, name) id,
// Each of the two helper macros keeps one argument and drops the other. X(A_Sp_S, "A_Sp=S") gives
// the enumerator A_Sp_S and the string "A_Sp=S", so a key string may hold characters such as =, /
// or a blank that no identifier can. The comma is part of the macro, which is why list entries
// have none between them; the one left after the last name is legal before the closing brace.
#define KIO_NAME_ENTRY(id, name) name,

// The 144 keys are numbered from 0, and Count, placed after the last, gets the value 144. One byte
// leaves room for 255 keys with Count at 255; one more and the enumeration no longer compiles.
// Case matters in this list: l_t and L_t, k and K, h and H are different keys.
enum class ModelKey : std::uint8_t { KIO_MODEL_KEYS(KIO_ENUM_ENTRY) Count };
// f_yd, A_s and d stand both here and in the model list. Scoped enumerations let the identifiers
// coexist and keep them apart by type: ModelKey::f_yd is 89 while ValueKey::f_yd is 12, so a
// number taken from one table means something else in the other.
enum class ValueKey : std::uint8_t { KIO_VALUE_KEYS(KIO_ENUM_ENTRY) Count };
// The entries for points A, B and C repeat in the same order, 7 apart: V_zd_A/V_plzd is 1,
// V_zd_B/V_plzd is 8 and V_zd_C/V_plzd is 15. V_zd_A at 0 has no counterpart for B and C; it
// stands in front of the run and so leaves the step intact.
enum class ProofValueKey : std::uint8_t { KIO_PROOF_VALUE_KEYS(KIO_ENUM_ENTRY) Count };
// The section number at the start of a string does not identify a proof: both variants use the
// same numbers, as in "6.3.1_x_direction_variant_1" and "6.3.1_x_direction_variant_2". The last
// three entries have no number at all. Compare the enumerator or the whole string.
enum class ProofKey : std::uint8_t { KIO_PROOF_KEYS(KIO_ENUM_ENTRY) Count };
// The order is binding, because the design key at the same position is the combined value of the
// force here. N_k_A is 4 and so is N_d_A. Point A has two V_z entries where B and C have one, so
// the blocks of the three points differ in length.
enum class ForceKey : std::uint8_t { KIO_FORCE_KEYS(KIO_ENUM_ENTRY) Count };
// All eight names also occur among the value keys, but at other positions: G_k is 0 here and 41
// there, H_1k is 4 here and 5 there. Going from an action to the value of the same name therefore
// has to use the string or an explicit pairing, not a cast of the number.
enum class ActionKey : std::uint8_t { KIO_ACTION_KEYS(KIO_ENUM_ENTRY) Count };
// Pair with ForceKey by position, not by editing the string: position 6 is V_z_de_re_A against
// V_z_k_re_A, which replacing k by d would not give. f_y_C and f_z_C, at 20 and 21, have the same
// string in both lists.
enum class DesignKey : std::uint8_t { KIO_DESIGN_KEYS(KIO_ENUM_ENTRY) Count };

// The counts are plain int, so they can size arrays and bound loops without a cast, and they
// follow the lists when a key is added or removed.
inline constexpr int ModelKeyCount = static_cast<int>(ModelKey::Count);
inline constexpr int ValueKeyCount = static_cast<int>(ValueKey::Count);
inline constexpr int ProofValueKeyCount = static_cast<int>(ProofValueKey::Count);
inline constexpr int ProofKeyCount = static_cast<int>(ProofKey::Count);
inline constexpr int ForceKeyCount = static_cast<int>(ForceKey::Count);
inline constexpr int ActionKeyCount = static_cast<int>(ActionKey::Count);
inline constexpr int DesignKeyCount = static_cast<int>(DesignKey::Count);
// Unlike the counts above, this is a literal that no key list drives; adding a key does not change
// it.
inline constexpr int CombinationCount = 103; // per family

// Stops the build when a force is added without its design key, or the other way round. It
// compares sizes only: two entries swapped in just one of the lists still give 22 and 22, so the
// matching order has to be kept by hand.
static_assert(ForceKeyCount == 22 && DesignKeyCount == 22 && ActionKeyCount == 8);

// The array length comes from the list and equals Count, so Count itself has no name. The views
// point to string literals, which live as long as the program, so a name may be kept without
// copying it.
inline constexpr std::string_view ModelKeyNames[] = {KIO_MODEL_KEYS(KIO_NAME_ENTRY)};
inline constexpr std::string_view ValueKeyNames[] = {KIO_VALUE_KEYS(KIO_NAME_ENTRY)};
inline constexpr std::string_view ProofValueKeyNames[] = {KIO_PROOF_VALUE_KEYS(KIO_NAME_ENTRY)};
// These strings are also dictionary keys, so renaming one here needs the same change in the
// dictionary, or the display name is no longer found under it.
inline constexpr std::string_view ProofKeyNames[] = {KIO_PROOF_KEYS(KIO_NAME_ENTRY)};
inline constexpr std::string_view ForceKeyNames[] = {KIO_FORCE_KEYS(KIO_NAME_ENTRY)};
inline constexpr std::string_view ActionKeyNames[] = {KIO_ACTION_KEYS(KIO_NAME_ENTRY)};
inline constexpr std::string_view DesignKeyNames[] = {KIO_DESIGN_KEYS(KIO_NAME_ENTRY)};

#undef KIO_ENUM_ENTRY
#undef KIO_NAME_ENTRY

// The four envelope groups, in the order in which the envelope table is filled.
enum class EnvelopeKind : std::uint8_t {
    // Compares magnitudes: of the forces -5 and 3, the -5 governs with a magnitude of 5.
    MaxAbs = 0,     // "max|Fd|-": largest |Fd| of the ultimate combinations
    // Compares with sign: of -5 and 3 it is 3, and of -9 and -4 it is -4, so it need not be the
    // largest in magnitude.
    Max = 1,        // "maxFd-": largest Fd of the ultimate combinations
    // Also signed: of -5 and 3 it is -5, but of 2 and 7 it is 2, so a minimum is not necessarily
    // negative.
    Min = 2,        // "minFd-": smallest Fd of the ultimate combinations
    // The only group taken from the characteristic combinations, so its values are not comparable
    // with the three ultimate groups above.
    MaxAbsChar = 3, // "max|Fd|G-": largest |Fd| of the characteristic combinations
};
// Stands in the order of EnvelopeKind, so the kind's value is the index: 2 gives "minFd-". The
// enumeration has no Count, so a new kind needs its prefix added here by hand. No prefix is the
// beginning of another, since "max|Fd|-" and "max|Fd|G-" part at the character after the second
// bar; keep that if strings are to be told apart by how they start.
inline constexpr std::string_view EnvelopePrefixes[] = {"max|Fd|-", "maxFd-", "minFd-", "max|Fd|G-"};

// The argument type picks the table, and a scoped enumeration does not convert by itself, so a key
// cannot read the names of another table by accident. The index is not checked: k must be below
// Count, as Count would read one past the end of the array.
inline std::string_view KeyName(ModelKey k) { return ModelKeyNames[static_cast<int>(k)]; }
inline std::string_view KeyName(ValueKey k) { return ValueKeyNames[static_cast<int>(k)]; }
inline std::string_view KeyName(ProofValueKey k) { return ProofValueKeyNames[static_cast<int>(k)]; }
// Gives the identifier with its section number, such as "5.2_web" for Web, not the text shown to a
// user; that comes from the dictionary under this string.
inline std::string_view KeyName(ProofKey k) { return ProofKeyNames[static_cast<int>(k)]; }
inline std::string_view KeyName(ForceKey k) { return ForceKeyNames[static_cast<int>(k)]; }
inline std::string_view KeyName(ActionKey k) { return ActionKeyNames[static_cast<int>(k)]; }
// For f_y_C and f_z_C the result equals that of the ForceKey overload, so output that mixes both
// tables must mark by other means which one a value belongs to.
inline std::string_view KeyName(DesignKey k) { return DesignKeyNames[static_cast<int>(k)]; }

// Lookup of a key string; returns -1 for a string that is no key of that table.
int FindModelKey(std::string_view name);
// Test the result for -1 before casting it to the enumeration: the underlying type is an unsigned
// byte, so -1 would turn into 255, which lies beyond Count and beyond the name array.
int FindValueKey(std::string_view name);
int FindProofValueKey(std::string_view name);
// The full string is needed, including the section number, or the blanks in "geometry check A-B".
int FindProofKey(std::string_view name);
int FindForceKey(std::string_view name);
// A string found here is also a value key, so a hit does not show which table the string was meant
// for; the caller has to know that.
int FindActionKey(std::string_view name);
// Tells design from characteristic forces for the first 20 names, such as "N_d_A" against "N_k_A",
// but "f_y_C" and "f_z_C" are keys of both tables.
int FindDesignKey(std::string_view name);
