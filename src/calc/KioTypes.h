#pragma once

// Records and enumerations of the design calculation shared by the whole program.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "KioKeys.h"

// Ordinals are stored in project files: never renumber.
enum class TKIOWindZone : std::uint8_t { UNSET_WZ = 0, WZ_1 = 1, WZ_2 = 2, WZ_3 = 3, WZ_4 = 4 };

enum class TKIORegion : std::uint8_t {
    UNSET_REGION = 0,
    BALTIC_SEA_COAST = 1,
    BALTIC_SEA_ISLAND = 2,
    NORTH_SEA_COAST = 3,
    NORTH_SEA_ISLAND = 4,
    INLAND = 5
};

enum class TKIOBuildingHeight : std::uint8_t {
    UNSET_BUILDING_HEIGHT = 0,
    LESS_THAN_OR_EQUAL_10 = 1,        // h <= 10 m
    GREATER_THAN_10_LESS_THAN_18 = 2, // 10 m < h <= 18 m
    GREATER_THAN_10_LESS_THAN_25 = 3  // 18 m < h <= 25 m
};

enum class TKIOAnchorVersion : std::uint8_t { UNSET_ANCHOR_VERSION = 0, NORMAL = 1, ATTIKA = 2 };

enum class TKIOModelLength : std::uint8_t {
    AUTOMATIC_MODEL_LENGTH = 0,
    INPUT = 1, // customised length
    L_MIN = 2,
    L_MED = 3,
    L_MAX = 4,
    L_ALL = 5 // all standard lengths
};

// One real per standard model; index 0 belongs to "KIO - 1".
using TKIOL = std::array<double, 8>;

// Geometry of the special anchor (model 9), mm unless a count.
struct TKIOSpecialAnchor {
    double H = 0, B = 0, B2 = 0, T = 0, R = 0, C_nom_i = 0, C_nom_e = 0, Phi = 0, I = 0, O = 0, D_con = 0,
           El_con = 0, A = 0, D_1 = 0, A_Sp_S = 0, D_w = 0, A_sp = 0, B_sp = 0, A_tp = 0, T_tp = 0, D_s = 0,
           S = 0, N_t = 0, H_t = 0, B_t = 0, T_t = 0, G_t = 0, C_t = 0, El_t = 0, L_t = 0, S_t_t_t = 0,
           D_L = 0, d_J = 0, L_ws = 0;

    static constexpr int FieldCount = 34;
    // Field access in declaration order (project file and command-line arrays).
    double& Field(int index);
    double Field(int index) const;
    // Exact comparison, field by field (zero tolerance).
    bool operator==(const TKIOSpecialAnchor& other) const;
};

// A key of the design envelope FMinMaxLoadingDB ("max|Fd|-M_y_d_C"): its group and design force.
struct TEnvelopeKey {
    EnvelopeKind Kind = EnvelopeKind::MaxAbs;
    DesignKey Key = DesignKey::A_z_d;
    bool operator==(const TEnvelopeKey&) const = default;
};
inline std::string EnvelopeKeyName(TEnvelopeKey key) {
    return std::string(EnvelopePrefixes[static_cast<int>(key.Kind)]).append(KeyName(key.Key));
}

struct TKIOProof {
    bool IsProof = false;
    double Value1 = 0;
    double Value2 = 0; // exactly 1.0 marks a utilisation proof
    bool Value3 = false;
    double Value4 = 0; // the design strength or resistance the print-outs show with the proof
    std::string Operator;
    // What the proof compared, in the catalogue's unit of the proof. A utilisation Value1 = S / R: Acting
    // is S and Resistance the whole of R with its factors, so that Acting = Value1 * Resistance; a
    // comparison holds Value1 and Value2. NaN where the proof could not be computed.
    double Acting = 0;
    double Resistance = 0;
    // The envelope values the acting value is built from, in the formula's order.
    static constexpr int MaxReads = 3;
    std::array<TEnvelopeKey, MaxReads> Reads{};
    std::uint8_t ReadCount = 0;
    std::span<const TEnvelopeKey> ReadKeys() const { return {Reads.data(), ReadCount}; }
};

// Proof table of one calculation, in insertion order. Shared by every copy of the result that owns it and
// read-only once the calculation has handed it over.
class TProofTable {
public:
    void Add(ProofKey key, const TKIOProof& proof); // throws on a duplicate key
    void AddOrSet(ProofKey key, const TKIOProof& proof);
    bool Contains(ProofKey key) const { return FPos[Idx(key)] >= 0; }
    bool Contains(std::string_view key) const;
    const TKIOProof& Get(ProofKey key) const;         // throws when absent
    const TKIOProof& Get(std::string_view key) const; // throws when absent or unknown
    int Count() const { return FCount; }
    // i-th entry in insertion order.
    ProofKey KeyAt(int i) const { return FEntries[i].key; }
    const TKIOProof& ProofAt(int i) const { return FEntries[i].proof; }
    // The most proofs one calculation evaluates (38: an adjustable anchor with the custom washer), with
    // room to spare; the table lives in every result, so it holds no more.
    static constexpr int Capacity = 40;

private:
    static int Idx(ProofKey key) { return static_cast<int>(key); }
    struct Entry {
        ProofKey key;
        TKIOProof proof;
    };
    std::array<Entry, Capacity> FEntries{};
    std::array<std::int8_t, ProofKeyCount> FPos = MakeEmptyPos();
    int FCount = 0;
    static std::array<std::int8_t, ProofKeyCount> MakeEmptyPos() {
        std::array<std::int8_t, ProofKeyCount> p{};
        p.fill(-1);
        return p;
    }
};

using TProofDB = std::shared_ptr<const TProofTable>;

struct TKIOResult {
    int Model = -1;
    std::string ModelAlias;
    double Length = -1;
    TKIOModelLength KioModelLengthMethod = TKIOModelLength::AUTOMATIC_MODEL_LENGTH;
    double MaxWorkload = -1;
    std::string DecisiveProof;
    bool IsAllProof = false;
    bool IsWorkloadCalculate = false;
    TKIOAnchorVersion AnchorVersion = TKIOAnchorVersion::UNSET_ANCHOR_VERSION;
    bool IsModalityAdjustable = false;
    bool IsSpecialScrew = false;
    bool IsStainlessSteel = false;
    bool CeilingTile_CrackedConcrete = false;
    double CeilingTile_F_ck = 0;
    double MinStructuralSafety = 0;
    double E_ = 0;
    double H_1 = 0;
    double C_1 = 0;
    double D_1 = 0;
    double D_s = 0;
    double Gk = 0;
    double Wpos_k = 0;
    double Wneg_k = 0;
    double FT_k = 0;
    // Loads of one anchor (the pair shares the panel), kN: the dead load and wind above, and the line
    // loads over the panel length.
    double Gk_Anchor = 0, Wpos_k_Anchor = 0, Wneg_k_Anchor = 0;
    double H_1k_Anchor = 0, H_2k_Anchor = 0, V_1k_Anchor = 0, V_2k_Anchor = 0;
    double F_y_k_C = 0;
    double F_z_k_C = 0;
    TProofDB ProofDB;
    TKIOBuildingHeight BuildingHeight = TKIOBuildingHeight::UNSET_BUILDING_HEIGHT;
    TKIOWindZone WindZone = TKIOWindZone::UNSET_WZ;
    TKIORegion Region = TKIORegion::UNSET_REGION;
    double MaxFd_B_z_d = 0;
    double MaxFd_B_x_d = 0;
    double M_plyd = 0, M_plzd = 0;
    double V_plyd = 0, V_plzd = 0;
    double N_pld = 0;
    double N_dA = 0, N_dB = 0, N_dC = 0;
    double V_zdA = 0, V_ydA = 0, V_zdB = 0, V_ydB = 0, V_zdC = 0, V_ydC = 0;
    double M_zdA = 0, M_ydA = 0, M_zdB = 0, M_ydB = 0, M_zdC = 0, M_ydC = 0;
    // Stamp of the inputs the result was calculated from (TKio::GetInputStamp); 0 for an empty result.
    std::uint64_t InputStamp = 0;
};

struct TKIOModelResult {
    TKIOResult Input; // customised length
    TKIOResult Lmin;
    TKIOResult Lmed;
    TKIOResult Lmax;
    std::array<TKIOResult, 12> Lall; // Lall[j-1] holds length 400 + 50*(j-1) mm
};

// Index 0 holds model 1, index 8 the special anchor (model 9).
using TKIOModelResultDB = std::array<TKIOModelResult, 9>;

TKIOResult EmptyKIOResult();
bool IsKIOResultEmpty(const TKIOResult& result);
bool IsKioModelResultDBEmpty(const TKIOModelResultDB& db);
