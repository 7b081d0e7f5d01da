// One calculation run and the driver over all models and lengths.

#include <memory>

#include "ClassKio.h"
#include "KioConstants.h"
#include "KioInputs.h"
#include "KioResult.h"

// Also called for an incomplete case, where Calculate returns before any strengths or loads are
// computed: that result still carries the choices of the case.
void TKio::CopyCaseFlags(TKIOResult& r) const {
    r.AnchorVersion = FAnchorVersion;
    r.IsModalityAdjustable = FModalityAdjustable;
    r.IsSpecialScrew = FFixturesSpecialScrews;
    r.IsStainlessSteel = FFixturesStainlessSteel;
    r.CeilingTile_CrackedConcrete = FAnchoringBaseCrackedConcrete;
    r.CeilingTile_F_ck = Ff_ck_CeilingTile;
    r.BuildingHeight = FBuildingHeight;
    r.WindZone = FWindZone;
    r.Region = FRegion;
}

// Reads what the earlier steps of Calculate left in the member tables, so it has to run last.
// Without proofs it stops after the case flags, Fe_, Fh_1, the workload and the decisive proof;
// the other fields stay as the caller passed them in.
void TKio::AssembleResult(TKIOResult& r) const {
    const TProofTable* proofs = FProofDB.get();
    CopyCaseFlags(r);
    r.E_ = Fe_;
    r.H_1 = Fh_1;
    // This call and the next come before the test for a missing or empty table, so both functions
    // have to cope with either.
    r.MaxWorkload = GetMaxWorkload(proofs);
    r.DecisiveProof = GetDecisiveProof(proofs);
    if (!proofs || proofs->Count() == 0)
        return;

    using EK = EnvelopeKind;
    using DK = DesignKey;
    r.Model = FModel;
    r.ModelAlias = GetModelAlias();
    r.Length = FL;
    r.KioModelLengthMethod = FModelLengthMethod;
    // Shared ownership: Calculate makes a new table for its next run, so a result that is kept
    // does not change with it.
    r.ProofDB = FProofDB;
    r.IsAllProof = GetIsAllProof(proofs);
    r.IsWorkloadCalculate = FIsWorkloadCalculate;
    {
        // The smallest of the three values as a percentage: 1.4, 1.2 and 1.3 give 120.
        const double a = proofs->Get(ProofKey::StructuralSafetyA).Value1;
        const double b = proofs->Get(ProofKey::StructuralSafetyB).Value1;
        const double c = proofs->Get(ProofKey::StructuralSafetyC).Value1;
        double smallest = a;
        if (b < smallest)
            smallest = b;
        if (c < smallest)
            smallest = c;
        r.MinStructuralSafety = 100 * smallest;
    }
    r.C_1 = FValueDB[ValueKey::c_1];
    r.Gk = FValueDB[ValueKey::G_k];
    r.Wpos_k = FValueDB[ValueKey::W_posk];
    r.Wneg_k = FValueDB[ValueKey::W_negk];
    r.FT_k = FValueDB[ValueKey::F_Tk];
    r.Gk_Anchor = r.Gk / 2;
    r.Wpos_k_Anchor = r.Wpos_k / 2;
    r.Wneg_k_Anchor = r.Wneg_k / 2;
    // Line loads (kN/m) over the panel length (mm), shared by the two anchors
    r.H_1k_Anchor = Fl_br * FH_1k * 0.5 / kio::calc::mm_per_m;
    // With FH_2k = 1 kN/m on a panel of 4000 mm, each anchor takes 4000 · 1 · 0.5 / 1000 = 2 kN.
    r.H_2k_Anchor = Fl_br * FH_2k * 0.5 / kio::calc::mm_per_m;
    r.V_1k_Anchor = Fl_br * FV_1k * 0.5 / kio::calc::mm_per_m;
    r.V_2k_Anchor = Fl_br * FV_2k * 0.5 / kio::calc::mm_per_m;
    r.D_1 = FModelDB[ModelKey::d_1];
    r.D_s = FModelDB[ModelKey::d_s];
    r.M_plyd = FModelDB[ModelKey::M_plyd];
    r.M_plzd = FModelDB[ModelKey::M_plzd];
    r.V_plyd = FModelDB[ModelKey::V_plyd];
    r.V_plzd = FModelDB[ModelKey::V_plzd];
    r.N_pld = FModelDB[ModelKey::N_pld];
    r.MaxFd_B_z_d = Env(EK::Max, DK::B_z_d);
    r.MaxFd_B_x_d = Env(EK::Max, DK::B_x_d);
    r.F_y_k_C = Env(EK::MaxAbsChar, DK::f_y_C);
    r.F_z_k_C = Env(EK::MaxAbsChar, DK::f_z_C);
    r.N_dA = Env(EK::MaxAbs, DK::N_d_A);
    r.N_dB = Env(EK::MaxAbs, DK::N_d_B);
    r.N_dC = Env(EK::MaxAbs, DK::N_d_C);
    {
        // The larger of the two signed shears at A (right side named first)
        const double re = Env(EK::MaxAbs, DK::V_z_de_re_A);
        const double li = Env(EK::MaxAbs, DK::V_z_d_li_A);
        r.V_zdA = li > re ? li : re;
    }
    r.V_ydA = Env(EK::MaxAbs, DK::V_y_d_A);
    r.V_zdB = Env(EK::MaxAbs, DK::V_z_d_B);
    r.V_ydB = Env(EK::MaxAbs, DK::V_y_d_B);
    r.V_zdC = Env(EK::MaxAbs, DK::V_z_d_C);
    r.V_ydC = Env(EK::MaxAbs, DK::V_y_d_C);
    r.M_zdA = Env(EK::MaxAbs, DK::M_z_d_A);
    r.M_ydA = Env(EK::MaxAbs, DK::M_y_d_A);
    r.M_zdB = Env(EK::MaxAbs, DK::M_z_d_B);
    r.M_ydB = Env(EK::MaxAbs, DK::M_y_d_B);
    r.M_zdC = Env(EK::MaxAbs, DK::M_z_d_C);
    r.M_ydC = Env(EK::MaxAbs, DK::M_y_d_C);
}

// Computes the current model at the current length FL. The steps fill member tables that
// AssembleResult reads afterwards, so their order matters.
TKIOResult TKio::Calculate() {
    // A new proof table; the previous one belongs to the previous result.
    FProofDB = std::make_shared<TProofTable>();
    FProofValueDB.Clear();
    FProofValueDB.MarkCreated();
    FIsWorkloadCalculate = false;

    TKIOResult result = EmptyKIOResult();
    // Set before the early return, so an incomplete result can be matched to its inputs as well.
    result.InputStamp = FInputStamp;
    if (!IsSetAllUserInput()) {
        CopyCaseFlags(result);
        return result;
    }
    CalculateDesignStrengths();
    PreCalculateModelDB(false);
    CalculateValueDB();
    CalculateVigoursMX();
    CalculateLoadingMX();
    CalculateMinMaxLoading();
    if (FIsMaxMinLoading)
        EvaluateProofs(result);
    AssembleResult(result);
    return result;
}

// The local table is dropped; what stays is the record of the run (stamp, FRunInputs,
// FIsCalculateDB), from which GetKIOModelResultDB computes the table again.
void TKio::CalculateDB() {
    TKIOModelResultDB db;
    CalculateDB(db);
}

// Fills a table of its own and moves it to the caller at the end, so an exception leaves the
// caller's table untouched. Model and FL stay at the last step of the run; the length method is
// put back.
void TKio::CalculateDB(TKIOModelResultDB& out) {
    // The models and lengths the driver steps through are no change of the inputs: the stamp and the
    // pick stay; a pick made from an earlier run with the same inputs keeps belonging to them.
    struct TDriverScope {
        bool& running;
        explicit TDriverScope(bool& r) : running(r) { running = true; }
        // Clears the flag on an exception too; otherwise later changes by the user would pass for
        // steps of the driver.
        ~TDriverScope() { running = false; }
    } scope(FIsDriverRunning);
    const TKIOModelLength method = FModelLengthMethod;
    auto db = std::make_unique<TKIOModelResultDB>();

    // Runs the twelve lengths 400 .. 950 mm of the current model.
    auto allLengths = [this, &db] {
        FModelLengthMethod = TKIOModelLength::AUTOMATIC_MODEL_LENGTH;
        if (!IsSetAllUserInput())
            return;
        TKIOModelResult& entry = (*db)[FModel - 1];
        // j = 0 gives 400 mm, j = 11 gives 400 + 550 = 950 mm.
        for (int j = 0; j < 12; ++j) {
            SetL(400 + 50 * j);
            entry.Lall[j] = Calculate();
        }
    };
    // The customised length, capped by the model's largest admissible length; the special anchor
    // has no cap and runs at the length as entered.
    auto cappedLength = [this]() {
        // Has to come first: the cap read below belongs to the current model.
        PreCalculateModelDB(true);
        if (!FModelDB.Contains(ModelKey::L_max_admin))
            return FModelSpecialLength;
        const double maxAdmin = FModelDB[ModelKey::L_max_admin];
        // With a cap of 1200, an entered 1500 runs at 1200. An unset (NaN) length fails the
        // comparison and stays unset. EnteredLengthInUse states the same rule for the lock and has
        // to change together with this one.
        return FModelSpecialLength >= maxAdmin ? maxAdmin : FModelSpecialLength;
    };

    if (FModelAutomatic) {
        if (FModelLengthMethod == TKIOModelLength::AUTOMATIC_MODEL_LENGTH) {
            // The special anchor, model 9, is left out: it runs only when chosen by hand.
            for (int model = 1; model <= 8; ++model) {
                SetModel(model);
                allLengths();
            }
        } else {
            SetL(FModelSpecialLength);
            for (int model = 1; model <= 8; ++model) {
                SetModel(model);
                SetL(cappedLength());
                (*db)[model - 1].Input = Calculate();
            }
        }
    } else {
        if (FModelLengthMethod == TKIOModelLength::AUTOMATIC_MODEL_LENGTH) {
            allLengths();
        } else {
            SetL(cappedLength());
            if (IsSetAllUserInput())
                (*db)[FModel - 1].Input = Calculate();
        }
    }

    // Put back before the loop below reads the inputs from this object.
    FModelLengthMethod = method;
    FIsCalculateDB = true;
    FResultStamp = FInputStamp;
    // A flat list in row order, element by element. CopyOfRunInputs reads it back with the same
    // loop and the same condition, so both have to change together.
    FRunInputs.clear();
    for (const TKioInputRow& row : KioInputs())
        if (!row.InvalidatesResults)
            for (int i = 0; i < row.Count; ++i)
                FRunInputs.push_back(GetInputValue(*this, row, i));
    out = std::move(*db);
}

// Rebuilds the design case of the last run in a separate object, which can then be calculated
// without touching this one.
std::unique_ptr<TKio> TKio::CopyOfRunInputs() const {
    // The inputs that invalidate the results cannot have changed since the run (the table would not be
    // valid); the others are taken as the run had them.
    auto copy = std::make_unique<TKio>(FModel);
    std::vector<double> elements;
    std::size_t kept = 0;
    for (const TKioInputRow& row : KioInputs()) {
        elements.resize(row.Count);
        for (int i = 0; i < row.Count; ++i)
            elements[i] = row.InvalidatesResults ? GetInputValue(*this, row, i) : FRunInputs.at(kept++);
        if (row.SetElements)
            row.SetElements(*copy, elements.data());
        else
            row.Set(*copy, elements[0]);
    }
    // Comes after the setters, which may give the copy a stamp of its own; results of the copy
    // then match those of the original run.
    copy->FInputStamp = FResultStamp;
    return copy;
}

// Computes the table afresh on a copy, which lets the method be const. Without a valid run, db
// stays as it was.
void TKio::GetKIOModelResultDB(TKIOModelResultDB& db) const {
    if (FIsCalculateDB)
        CopyOfRunInputs()->CalculateDB(db);
}

// Empties the tables together with the flags that declare them filled. The record of the last run
// stays, so its table can still be computed again; results that share the proof table keep it
// alive.
void TKio::ReleaseTables() {
    FValueDB = TValueDB("FValueDB");
    FModelDB = TModelDB("FModelDB");
    FMinMaxLoadingDB = TMinMaxLoadingDB{};
    FProofDB.reset();
    FProofValueDB = TProofValueDB("FProofValueDB");
    FVigoursMX = TVigoursMX{};
    FLoadingMX = TLoadingMX{};
    FIsValueDBCalculated = false;
    FIsVigoursMXCalculated = false;
    FIsLoadingMXCalculated = false;
    FIsMaxMinLoading = false;
}
