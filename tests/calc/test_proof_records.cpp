// What each proof says it compared: acting value, resistance, unit and the envelope values it read,
// against the proof's utilisation and against the formulas worked through by hand from the tables of a
// calculated case.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "ClassKio.h"
#include "KioProofCatalogue.h"
#include "KioResult.h"
#include "KioTestCases.h"

namespace {

using PK = ProofKey;

// Line loads and an eccentric vertical load, so that every anchor force (A_z, B_x, B_y, B_z) is non-zero.
void AddLineLoads(TKio& k) {
    k.SetH_1k(1.0);
    k.SetV_1k(0.5);
    k.SetA_1y(40);
    k.SetDelta_T(60);
    k.SetF_t_(0.2); // less than the free elongation: the washer carries part of the temperature load
}

struct TSetting {
    bool adjustable, standardWasher;
};
const TSetting Settings[] = {{false, false}, {false, true}, {true, false}, {true, true}};

std::vector<std::string> ReadNames(const TKIOProof& p) {
    std::vector<std::string> names;
    for (const TEnvelopeKey& read : p.ReadKeys())
        names.push_back(EnvelopeKeyName(read));
    return names;
}

// Acting = Value1 * Resistance for every utilisation, Acting and Resistance = Value1 and Value2 for every
// comparison, over every result of the automatic design (8 models, 12 lengths) in every setting.
TEST(ProofRecords, ActingIsUtilisationTimesResistanceInEveryResult) {
    for (const TSetting& s : Settings)
        for (const bool lineLoads : {false, true}) {
            TKio k;
            FillBasicCase(k);
            if (lineLoads)
                AddLineLoads(k);
            k.SetModalityAdjustable(s.adjustable);
            k.SetZLineStandard(s.standardWasher);
            k.CalculateDB();
            TKIOModelResultDB db;
            k.GetKIOModelResultDB(db);
            int results = 0;
            for (const TKIOModelResult& model : db)
                for (const TKIOResult& r : model.Lall) {
                    if (!r.ProofDB)
                        continue;
                    ++results;
                    for (int n = 0; n < r.ProofDB->Count(); ++n) {
                        const TKIOProof& p = r.ProofDB->ProofAt(n);
                        const std::string where = std::string(KeyName(r.ProofDB->KeyAt(n))) + " of model " +
                                                  std::to_string(r.Model) + " at " +
                                                  std::to_string(r.Length) + " mm";
                        if (p.Operator == "!")
                            continue;
                        ASSERT_TRUE(std::isfinite(p.Acting) && std::isfinite(p.Resistance)) << where;
                        if (p.Value3) {
                            EXPECT_EQ(p.Acting, p.Value1) << where;
                            EXPECT_EQ(p.Resistance, p.Value2) << where;
                        } else {
                            const double product = p.Value1 * p.Resistance;
                            EXPECT_LE(std::fabs(p.Acting - product),
                                      1e-12 * std::max(std::fabs(p.Acting), std::fabs(product)))
                                << where << ": " << p.Acting << " against " << p.Value1 << " * "
                                << p.Resistance;
                        }
                    }
                }
            EXPECT_EQ(results, 96) << s.adjustable << s.standardWasher;
        }
}

// The tables of one calculated case, read by their keys, for the hand calculations below.
struct TTables {
    const TKio& k;
    double m(const char* key) const { return k.GetModelDB().Get(key); }
    double v(const char* key) const { return k.GetValueDB().Get(key); }
    double e(const char* key) const { return k.GetMinMaxLoadingDB().Get(key); }
    double pv(const char* key) const { return k.GetProofValueDB().Get(key); }
};

struct THand {
    PK key;
    const char* unit;
    std::function<double(const TTables&)> acting, resistance;
    std::vector<std::string> reads;
};

const double r3 = std::sqrt(3.0);

// Bearing area of the bolt in the washer (mm²) and the washer's section values.
double A_b(const TTables& t) { return t.m("d_s") * (t.m("s_t") - t.m("t_t")) / 1.25; }
double Beta(double e_2) { return std::min(std::max(e_2 - 0.5, 0.3), 1.0); }
double Alpha(double e_1) { return 1.32 * e_1 - 0.12 - 0.16 * e_1 * e_1; }
double Q(const TTables& t) {
    const double l_t = t.m("l_t"), c_t = t.m("c_t"), S = t.m("S");
    return (l_t * c_t - M_PI * S * S / 4) / (l_t * 2 * c_t);
}
double W_s(const TTables& t) {
    const double h = t.m("s_t") - t.m("t_t");
    return t.m("l_t") * 1.25 * h * h / 6;
}

// The proofs of every family, worked through from the formulas: acting value S and resistance R of
// eta = S / R in the unit of the proof.
std::vector<THand> HandProofs() {
    const std::string Az = "max|Fd|-A_z_d", Bx = "max|Fd|-B_x_d", By = "max|Fd|-B_y_d", Bz = "max|Fd|-B_z_d";
    return {
        // Load-bearing safety at B: half the numerator against the reduced plastic moment (kNm).
        {PK::StructuralSafetyB,
         "kNm",
         [](const TTables& t) {
             const double N = t.e("max|Fd|-N_d_B"), M0 = t.pv("M_yd_0B") * 1000;
             const double Mz = std::fabs(t.e("max|Fd|-M_z_d_B")) * 1000, BB = t.m("BB");
             const double F2 = 2 * (N * N / 4 + Mz * Mz / (BB * BB));
             const double s1 = t.pv("Sheet1_posB"), s2 = t.pv("Sheet2_posB");
             const double redM = s1 * s2 * t.m("M_plyd");
             const double root =
                 std::sqrt(redM * F2 * 1000 / (t.v("f_ysd") * s1 * s2 * t.m("t") / 1000) + M0 * M0);
             return (M0 + root) / 2000;
         },
         [](const TTables& t) { return t.pv("Sheet1_posB") * t.pv("Sheet2_posB") * t.m("M_plyd"); },
         {"max|Fd|-M_y_d_B", "max|Fd|-N_d_B", "max|Fd|-M_z_d_B"}},
        // Buckling under the smallest stress at A: that stress against -f_ysd.
        {PK::Buckling4,
         "N/mm²",
         [](const TTables& t) {
             return t.e("minFd-N_d_A") * 1000 / t.m("A") + t.e("minFd-M_y_d_A") * 1e6 / t.m("W_y") -
                    std::fabs(t.e("minFd-M_z_d_A") * 1e6 / t.m("W_z"));
         },
         [](const TTables& t) { return -t.v("f_ysd"); },
         {"minFd-N_d_A", "minFd-M_y_d_A", "minFd-M_z_d_A"}},
        {PK::Buckling5,
         "",
         [](const TTables& t) { return (t.m("b_2") - (t.m("r_") + t.m("t"))) / t.m("t"); },
         [](const TTables& t) { return t.pv("edge_buckling_top_chord_minFd"); },
         {}},
        // Inner moment of the fixed end (kNm): the moment at C against lever arm times resisting force.
        {PK::Reinforcement,
         "kNm",
         [](const TTables& t) { return std::fabs(t.e("max|Fd|-M_y_d_C")); },
         [](const TTables& t) { return (t.m("i") - t.m("phi")) * t.v("A_s") * t.v("f_yd") / 1e6; },
         {"max|Fd|-M_y_d_C"}},
        {PK::Concrete,
         "kNm",
         [](const TTables& t) { return std::fabs(t.e("max|Fd|-M_y_d_C")); },
         [](const TTables& t) {
             const double x = t.v("d") * 3.5 / 5.5, A_c = (t.m("b_1") + t.m("phi")) * x;
             const double F_c = t.v("f_cd") * 0.8 * (t.v("A_s") * 200000 / t.v("E_cm") + A_c) * r3;
             return (t.m("i") - t.m("phi")) * F_c / 1e6;
         },
         {"max|Fd|-M_y_d_C"}},
        {PK::Weldseam,
         "kNm",
         [](const TTables& t) { return std::fabs(t.e("max|Fd|-M_y_d_C")); },
         [](const TTables& t) {
             return (t.m("i") - t.m("phi")) * 0.7 * t.v("f_yd") * t.m("l_w") * 4 * t.m("a_w") / 1e6;
         },
         {"max|Fd|-M_y_d_C"}},
        {PK::Takeoff,
         "kN",
         [](const TTables& t) { return t.e("minFd-A_z_d"); },
         [](const TTables&) { return 0.0; },
         {"minFd-A_z_d"}},
        {PK::Web,
         "kNm",
         [](const TTables& t) { return t.e("max|Fd|-M_y_d_A"); },
         [](const TTables& t) {
             const double A_z = t.e("max|Fd|-A_z_d"), R_dB = t.pv("R_dB");
             return t.m("M_plyd") * (1 - 0.2 * A_z * A_z / (R_dB * R_dB));
         },
         {"max|Fd|-M_y_d_A"}},
        // Threaded plate in shear (kN): 1.5 / 2 of the bearing force on the plate's shear area.
        {PK::LLI_1,
         "kN",
         [](const TTables& t) { return 0.75 * t.e("max|Fd|-A_z_d"); },
         [](const TTables& t) { return t.v("f_ytd") * t.m("t_tp") * (t.m("a_tp") - t.m("d_1")) / r3 / 1000; },
         {Az}},
        {PK::LLI_2,
         "kNm",
         [](const TTables& t) { return t.e("max|Fd|-A_z_d") * (t.m("b_1") - 2 * t.m("t")) / 4000; },
         [](const TTables& t) {
             return t.v("f_ytd") * (t.m("a_tp") - t.m("d_1")) * t.m("t_tp") * t.m("t_tp") / 6 / 1e6;
         },
         {Az}},
        {PK::LLI_4,
         "N/mm²",
         [](const TTables& t) { return t.e("max|Fd|-A_z_d") * 1000 / (2 * t.m("a_tp") * t.m("a_w")); },
         [](const TTables& t) { return 0.95 * t.v("f_ywd"); },
         {Az}},
        {PK::LLI_5,
         "kN",
         [](const TTables& t) { return t.e("max|Fd|-A_z_d"); },
         [](const TTables& t) { return t.m("N_Rd"); },
         {Az}},
        {PK::LLI_7,
         "kN",
         [](const TTables& t) { return t.e("max|Fd|-A_z_d"); },
         [](const TTables& t) {
             const double f = t.v("f_cd_deck"), A_c0 = t.m("A_c0"), A_c1 = t.m("A_c1");
             return std::min(f * A_c0 * std::sqrt(A_c1 / A_c0), 3 * f * A_c0) / 1000;
         },
         {Az}},
        // Chord of the rear bearing: shear (kN, three times B_z), bending (kNm), equivalent stress.
        {PK::LLA_1,
         "kN",
         [](const TTables& t) { return 3 * t.e("max|Fd|-B_z_d"); },
         [](const TTables& t) {
             const double a = (t.m("b_1") - t.m("t") - t.m("d_l")) / 2;
             const double L_e = t.m("l_t") + (a - (t.m("c_t") - t.m("d_l")) / 4) * 5;
             return t.v("f_ysd") * t.m("t") * 4 * L_e / r3 / 1000;
         },
         {Bz}},
        {PK::LLA_3,
         "N/mm²",
         [](const TTables& t) {
             const double a = (t.m("b_1") - t.m("t") - t.m("d_l")) / 2;
             const double L_e = t.m("l_t") + (a - (t.m("c_t") - t.m("d_l")) / 4) * 5;
             const double W_c = L_e * 1.25 * t.m("t") * t.m("t") / 6;
             const double sigma = (a - (t.m("c_t") - t.m("d_l")) * 3 / 8) * 0.5 / W_c;
             const double tau = 3 / (t.m("t") * 4 * L_e);
             return t.e("max|Fd|-B_z_d") * 1000 * std::sqrt(sigma * sigma + 3 * tau * tau);
         },
         [](const TTables& t) { return 1.1 * t.v("f_ysd"); },
         {Bz}},
        // Toothing, at stress level: the shear stress in the teeth against the weaker steel's shear strength.
        {PK::LLA_4,
         "N/mm²",
         [](const TTables& t) {
             const double h_t = t.m("h_t");
             const double A_T = t.m("n_t") * t.m("b_t") * (h_t - t.k.GetG_t()) / (2 * h_t) * 0.8;
             return t.e("max|Fd|-B_x_d") / 4 * 1000 / (t.m("t_t") * A_T);
         },
         [](const TTables& t) { return std::min(t.v("f_ysd"), t.v("f_ycd")) / r3; },
         {Bx}},
        // Custom washer: bearing in x with beta in the resistance (kN), normal stress of section 1.
        {PK::X_V1,
         "kN",
         [](const TTables& t) { return t.e("max|Fd|-B_x_d"); },
         [](const TTables& t) {
             return t.v("f_usd") * Alpha(t.m("e_1x/d_l")) * Beta(t.m("e_2x/d_l")) * A_b(t) / 1000;
         },
         {Bx}},
        {PK::Y_V1,
         "kN",
         [](const TTables& t) { return t.e("max|Fd|-B_y_d"); },
         [](const TTables& t) {
             return t.v("f_usd") * Alpha(t.m("e_1y/d_l")) * Beta(t.m("e_2y/d_l")) * A_b(t) / 1000;
         },
         {By}},
        {PK::Z_V1_2,
         "kNm",
         [](const TTables& t) { return (t.m("c_t") - t.m("S")) / 4 * t.e("max|Fd|-B_z_d") * Q(t) / 1000; },
         [](const TTables& t) { return t.v("f_ysd") * W_s(t) / 1e6; },
         {Bz}},
        {PK::XY_V1_2,
         "N/mm²",
         [](const TTables& t) {
             const double B_x = t.e("max|Fd|-B_x_d"), B_y = t.e("max|Fd|-B_y_d");
             const double t_t = t.m("t_t"), d_l = t.m("d_l");
             return 1000 * (B_x * t.m("s_t") / 4 / (d_l * 1.25 * t_t * t_t / 6) + B_x * 0.5 / (t_t * d_l) +
                            t.m("alpha_1") * 0.5 * B_y * t.v("alpha_red") / (t_t * 1.25 * d_l * d_l / 6));
         },
         [](const TTables& t) { return t.v("f_ysd"); },
         {Bx, By}},
        {PK::XY_V1_4,
         "kN",
         [](const TTables& t) { return 1.5 * t.v("alpha_red") * t.e("max|Fd|-B_y_d"); },
         [](const TTables& t) {
             return t.v("f_ysd") * 2 * (t.m("c_t") - t.m("d_l")) * (t.m("s_t") - t.m("t_t")) / r3 / 1000;
         },
         {By}},
        // Standard washer: bearing in y (kN) with the cast steel's f_ucd, shear in z with q in the acting
        // value, the bolt's resultant at stress level.
        {PK::X_V2,
         "kN",
         [](const TTables& t) { return t.e("max|Fd|-B_x_d"); },
         [](const TTables& t) {
             return t.v("f_ucd") * Alpha(t.m("e_1x/d_l")) * Beta(t.m("e_2x/d_l")) * A_b(t) / 1000;
         },
         {Bx}},
        {PK::Y_V2,
         "kN",
         [](const TTables& t) { return t.e("max|Fd|-B_y_d"); },
         [](const TTables& t) {
             return t.v("f_ucd") * Alpha(t.m("e_1y/d_l")) * Beta(t.m("e_2y/d_l")) * A_b(t) / 1000;
         },
         {By}},
        {PK::Z_V2_1,
         "kN",
         [](const TTables& t) { return 3 * Q(t) * t.e("max|Fd|-B_z_d"); },
         [](const TTables& t) {
             return t.v("f_ycd") * 2 * t.m("l_t") * (t.m("s_t") - t.m("t_t")) / r3 / 1000;
         },
         {Bz}},
        {PK::XY_V2_3,
         "N/mm²",
         [](const TTables& t) {
             const double B_x = t.e("max|Fd|-B_x_d"), B_y = t.e("max|Fd|-B_y_d"), a_r = t.v("alpha_red");
             const double h = t.m("s_t") - t.m("t_t"), c = t.m("c_t") - t.m("d_l");
             const double sigma = (t.m("s_t") - t.m("t_t")) / 2 * B_x / 2 / (c * 1.25 * h * h / 6) +
                                  B_x / 2 / (h * c) +
                                  (t.m("l_t") + t.k.GetG_t()) / 8 * B_y * a_r / (t.m("W_ZU") * 1.25);
             const double tau = B_y * a_r * 1.5 * r3 / (2 * c * h);
             return 1000 * std::sqrt(sigma * sigma + 3 * tau * tau);
         },
         [](const TTables& t) { return 1.1 * t.v("f_ycd"); },
         {Bx, By}},
        {PK::XY_V2_4,
         "N/mm²",
         [](const TTables& t) {
             const double R = std::hypot(t.e("max|Fd|-B_x_d"), t.e("max|Fd|-B_y_d")) / 2;
             return R * 1000 / (t.m("d_l") * (t.m("l_t") - t.k.GetG_t()) / 2);
         },
         [](const TTables& t) { return t.v("f_ysd") / r3; },
         {Bx, By}},
        {PK::SillPlateThickness,
         "mm",
         [](const TTables& t) { return t.k.GetF(); },
         [](const TTables& t) { return t.m("f_min"); },
         {}},
        {PK::GeometryCheckAdj,
         "mm",
         [](const TTables& t) { return t.k.GetE_() - t.m("a_tp") / 2 + 50; },
         [](const TTables&) { return 0.0; },
         {}},
    };
}

bool Near(double a, double b) {
    return std::fabs(a - b) <= 1e-9 * std::max({std::fabs(a), std::fabs(b), 1e-9});
}

TEST(ProofRecords, HandCalculatedActingValueAndResistance) {
    const std::vector<THand> hand = HandProofs();
    std::vector<bool> seen(hand.size());
    for (const TSetting& s : Settings)
        for (const auto& [model, length] : {std::pair{2, 500.0}, std::pair{6, 750.0}}) {
            TKio k;
            FillSingleRun(k, model, length);
            AddLineLoads(k);
            k.SetModalityAdjustable(s.adjustable);
            k.SetZLineStandard(s.standardWasher);
            const TKIOResult r = k.Calculate();
            ASSERT_TRUE(r.ProofDB);
            const TTables t{k};
            for (size_t n = 0; n < hand.size(); ++n) {
                const THand& h = hand[n];
                if (!r.ProofDB->Contains(h.key))
                    continue;
                seen[n] = true;
                const TKIOProof& p = r.ProofDB->Get(h.key);
                const std::string where = std::string(KeyName(h.key)) + " of model " + std::to_string(model);
                const double acting = h.acting(t), resistance = h.resistance(t);
                ASSERT_NE(acting, 0) << where << ": the case must load it";
                EXPECT_TRUE(Near(p.Acting, acting)) << where << ": " << p.Acting << " against " << acting;
                EXPECT_TRUE(Near(p.Resistance, resistance))
                    << where << ": " << p.Resistance << " against " << resistance;
                EXPECT_EQ(std::string(ProofInfo(h.key).Unit), h.unit) << where;
                EXPECT_EQ(ReadNames(p), h.reads) << where;
            }
        }
    for (size_t n = 0; n < hand.size(); ++n)
        EXPECT_TRUE(seen[n]) << KeyName(hand[n].key);
}

// Every key a proof reads is a key of the envelope; the fixed end is checked with the moment at C.
TEST(ProofRecords, ReadsNameKeysOfTheEnvelope) {
    for (const TSetting& s : Settings) {
        TKio k;
        FillSingleRun(k, 3, 600);
        k.SetModalityAdjustable(s.adjustable);
        k.SetZLineStandard(s.standardWasher);
        const TKIOResult r = k.Calculate();
        const TMinMaxLoadingDB& env = k.GetMinMaxLoadingDB();
        for (int n = 0; n < r.ProofDB->Count(); ++n) {
            const PK key = r.ProofDB->KeyAt(n);
            for (const std::string& name : ReadNames(r.ProofDB->ProofAt(n)))
                EXPECT_NO_THROW(env.Get(name)) << KeyName(key) << " reads " << name;
            const TProofGroup group = ProofInfo(key).Group;
            const size_t reads = r.ProofDB->ProofAt(n).ReadCount;
            // Only the slenderness ratios and the geometry read no force.
            EXPECT_EQ(reads == 0, group == TProofGroup::Geometry ||
                                      (group == TProofGroup::Buckling && key != PK::Buckling4))
                << KeyName(key);
        }
        for (PK key : {PK::Reinforcement, PK::Concrete, PK::Weldseam})
            EXPECT_EQ(ReadNames(r.ProofDB->Get(key)), std::vector<std::string>{"max|Fd|-M_y_d_C"})
                << KeyName(key);
    }
}

// Each proof shows the design strength it showed before, now set by the proof itself: the custom washer's
// proofs and the geometry checks after them the toothing's f_ysd / sqrt(3), the bolt's resultant on the
// standard washer and the geometry checks after it f_ycd.
TEST(ProofRecords, Value4OfTheWasherAndGeometryProofs) {
    for (const TSetting& s : Settings) {
        TKio k;
        FillSingleRun(k, 5, 650);
        k.SetModalityAdjustable(s.adjustable);
        k.SetZLineStandard(s.standardWasher);
        const TKIOResult r = k.Calculate();
        const double f_ysd = k.GetValueDB()[ValueKey::f_ysd], f_ycd = k.GetValueDB()[ValueKey::f_ycd];
        for (const TProofInfo& info : ProofCatalogue()) {
            if (!r.ProofDB->Contains(info.Key))
                continue;
            const double value4 = r.ProofDB->Get(info.Key).Value4;
            if (info.Group == TProofGroup::Geometry) {
                EXPECT_EQ(value4, s.standardWasher ? f_ycd : f_ysd / r3) << info.LabelKey();
            } else if (info.Applies == TProofApplies::WasherCustom) {
                EXPECT_EQ(value4, f_ysd / r3) << info.LabelKey();
            }
        }
        if (s.standardWasher) {
            EXPECT_EQ(r.ProofDB->Get(PK::X_V2).Value4, f_ysd / r3);
            EXPECT_EQ(r.ProofDB->Get(PK::Y_V2).Value4, f_ysd / r3);
            EXPECT_EQ(r.ProofDB->Get(PK::XY_V2_4).Value4, f_ycd);
        }
    }
}

// A load-bearing safety proof that cannot be computed states no acting value or resistance; the web whose
// plastic moment is used up keeps both, which show why.
TEST(ProofRecords, NotComputableProofs) {
    TKio k;
    FillSingleRun(k, 1, 600);
    k.SetV_1k(200);
    const TKIOResult r = k.Calculate();
    for (PK key : {PK::StructuralSafetyA, PK::StructuralSafetyB, PK::StructuralSafetyC}) {
        const TKIOProof& p = r.ProofDB->Get(key);
        ASSERT_EQ(p.Operator, "!") << KeyName(key);
        EXPECT_TRUE(std::isnan(p.Acting) && std::isnan(p.Resistance)) << KeyName(key);
        EXPECT_EQ(p.ReadCount, 3) << KeyName(key);
    }
}

// Whether a failure counts for the overall verdict, with the other proofs of the table.
TEST(ProofRecords, CountsFollowsTheVerdictRule) {
    auto cmp = [](bool ok) { return TKIOProof{ok, 5, 10, true, 0, "<="}; };
    const struct {
        const char* what;
        bool buckling4, buckling5;
        PK key;
        bool counts;
    } cases[] = {
        {"geometry A-B", true, true, PK::GeometryCheckAB, false},
        {"geometry adj", true, true, PK::GeometryCheckAdj, false},
        {"sill plate", true, true, PK::SillPlateThickness, true},
        {"top chord, 3.3.4 and 3.3.5 fulfilled", true, true, PK::Buckling1, false},
        {"top chord, 3.3.4 failed", false, true, PK::Buckling1, true},
        {"top chord, 3.3.5 failed", true, false, PK::Buckling1, true},
        {"web of the profile", true, true, PK::Buckling2, true},
        {"lift-off", true, true, PK::Takeoff, true},
        {"reinforcement", true, true, PK::Reinforcement, true},
    };
    for (const auto& c : cases) {
        TProofTable t;
        t.Add(PK::Buckling4, cmp(c.buckling4));
        t.Add(PK::Buckling5, cmp(c.buckling5));
        if (!t.Contains(c.key))
            t.Add(c.key, cmp(false));
        EXPECT_EQ(ProofCounts(t, c.key), c.counts) << c.what;
        EXPECT_EQ(CountsAgainstVerdict(t, c.key), c.counts) << c.what;
    }
}

} // namespace
