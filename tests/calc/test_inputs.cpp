// The input table against the design case it describes, and the rule that a pick belongs to the inputs
// it was calculated from.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>

#include "ClassKio.h"
#include "KioInputs.h"
#include "KioResult.h"
#include "KioTestCases.h"

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

bool Same(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// Another value for the input that a setter stores as it is: the next ordinal, the other truth value, a
// real 7 units away, 'A' for the building section.
double OtherValue(const TKioInputRow& row, double value) {
    switch (row.Kind) {
    case TKioInputKind::Boolean: return value != 0 ? 0 : 1;
    case TKioInputKind::Ordinal: return value < row.LastOrdinal ? value + 1 : value - 1;
    case TKioInputKind::Integer: return value < 9 ? value + 1 : 1;
    case TKioInputKind::Character: return value == u'A' ? u'B' : u'A';
    case TKioInputKind::ShortInt: return value + 5;
    default: return std::isnan(value) ? 500 : value + 7;
    }
}

TEST(InputTable, RowsStandInRecordOrderWithUniqueNames) {
    std::set<std::string> names;
    for (int i = 0; i < KioInputCount; ++i) {
        const TKioInputRow& row = KioInputs()[i];
        EXPECT_EQ(static_cast<int>(row.Id), i) << row.RecordName;
        EXPECT_TRUE(names.insert(row.RecordName).second) << row.RecordName;
        EXPECT_EQ(FindKioInput(row.RecordName), &row);
        EXPECT_EQ(&KioInput(row.Id), &row);
        EXPECT_NE(std::string(row.LabelKey), "") << row.RecordName;
        // A row that can be out of range names its input in the problem text.
        if (!std::isnan(row.Valid.Min) || !std::isnan(row.Valid.Max)) {
            EXPECT_NE(std::string(row.SubjectKey), "") << row.RecordName;
        }
        EXPECT_EQ(row.GetElement == nullptr, row.Count == 1) << row.RecordName;
    }
    EXPECT_EQ(FindKioInput("FFoo"), nullptr);
    EXPECT_EQ(FindKioInput("Fh1")->Id, TKioInput::H_1); // the file's name, not the field's
}

TEST(InputTable, DefaultsAreThoseOfANewCase) {
    const TKio fresh;
    for (const TKioInputRow& row : KioInputs()) {
        if (row.Use == TKioInputUse::Never || row.Id == TKioInput::Model)
            continue; // set by the constructor and the driver
        if (row.GetElement)
            continue; // tables: DefaultElement reads the new case itself
        EXPECT_TRUE(Same(row.Get(fresh), row.Default)) << row.RecordName;
    }
    EXPECT_EQ(DefaultElement(KioInput(TKioInput::Lws), 5), 62);
    EXPECT_EQ(DefaultElement(KioInput(TKioInput::SpecialAnchor), 33), 45);
}

TEST(InputTable, ValuesGoThroughTheSettersRules) {
    TKio k;
    SetInputValue(k, KioInput(TKioInput::L_l), 35);
    EXPECT_EQ(k.GetL_l(), 35); // the case stores twice the value, the table shows the half as the file
    SetInputValue(k, KioInput(TKioInput::F_ck), 45.9);
    EXPECT_EQ(k.GetF_ck(), 45); // truncated like the 8-bit setter
    SetInputValue(k, KioInput(TKioInput::BuildingArea), u'c');
    EXPECT_EQ(k.GetBuildingArea(), u'C');
    SetInputValue(k, KioInput(TKioInput::SpecialAnchor), 9, 3);
    EXPECT_EQ(k.GetSpecialAnchor().T, 9);
    EXPECT_EQ(k.GetSpecialAnchor().H, 85); // the other elements stay
    SetInputValue(k, KioInput(TKioInput::LKio), 66, 7);
    EXPECT_EQ(k.GetLKio()[7], 66);
    EXPECT_EQ(ElementName(KioInput(TKioInput::SpecialAnchor), 5), "C_nom_i");
    EXPECT_EQ(InputUnit(KioInput(TKioInput::SpecialAnchor), 14), "mm²");
}

// The completeness test reads the rows marked required: each one missing makes the case incomplete,
// the others do not.
TEST(InputTable, CompletenessFollowsTheRequiredRows) {
    for (const TKioInputRow& row : KioInputs()) {
        if (row.Kind != TKioInputKind::Real && row.Kind != TKioInputKind::ShortInt)
            continue;
        TKio k;
        FillBasicCase(k);
        ASSERT_TRUE(k.IsSetAllUserInput());
        if (row.Kind == TKioInputKind::ShortInt)
            continue; // an 8-bit strength cannot be unset through its setter
        row.Set(k, NaN);
        EXPECT_EQ(k.IsSetAllUserInput(), !row.Required) << row.RecordName;
    }
}

// A calculated case with the pre-selected pick.
void CalculateAndPick(TKio& k) {
    FillBasicCase(k);
    k.SetAnchorVersion(TKIOAnchorVersion::NORMAL);
    k.CalculateDB();
    TKIOModelResultDB db;
    k.GetKIOModelResultDB(db);
    k.SetSelectedKIOResult(PreselectKIOResult(db));
}

class InputChange : public ::testing::Test {
protected:
    void SetUp() override {
        CalculateAndPick(k);
        ASSERT_TRUE(k.IsSelectedKIOResultCurrent());
    }
    TKio k;
};

// Every row of the table, the first and the last element of a table: a changed value drops the pick and
// leaves the results behind the inputs; the validity flags go as the row says.
TEST(InputChanges, EveryInputDropsThePick) {
    for (const TKioInputRow& row : KioInputs()) {
        for (int element : {0, row.Count - 1}) {
            TKio k;
            CalculateAndPick(k);
            ASSERT_TRUE(k.IsSelectedKIOResultCurrent()) << row.RecordName;

            const double before = GetInputValue(k, row, element);
            SetInputValue(k, row, OtherValue(row, before), element);
            ASSERT_FALSE(Same(GetInputValue(k, row, element), before)) << row.RecordName;

            EXPECT_TRUE(IsKIOResultEmpty(k.GetSelectedKIOResult()))
                << row.RecordName << "[" << element << "]";
            EXPECT_FALSE(k.IsSelectedKIOResultCurrent()) << row.RecordName;
            EXPECT_FALSE(k.AreResultsCurrent()) << row.RecordName;
            EXPECT_EQ(k.IsCalculateDB(), !row.InvalidatesResults) << row.RecordName;
        }
    }
}

// Passing a value again keeps the pick unless the setter stores it otherwise ('z' for "no building section"
// is stored upper-cased).
TEST(InputChanges, TheSameValueKeepsThePick) {
    for (const TKioInputRow& row : KioInputs()) {
        if (row.Kind == TKioInputKind::Table || row.Use == TKioInputUse::Never)
            continue; // the tables invalidate on every call; the driver's length is no input to repeat
        TKio k;
        CalculateAndPick(k);
        const double before = GetInputValue(k, row);
        if (std::isnan(before))
            continue; // an unset real always counts as a change
        SetInputValue(k, row, before);
        EXPECT_EQ(k.IsSelectedKIOResultCurrent(), Same(GetInputValue(k, row), before)) << row.RecordName;
    }
}

TEST_F(InputChange, CalculatingAgainIsNoChangeOfTheInputs) {
    const std::uint64_t stamp = k.GetInputStamp();
    k.CalculateDB(); // steps through models and lengths
    EXPECT_EQ(k.GetInputStamp(), stamp);
    EXPECT_TRUE(k.IsSelectedKIOResultCurrent());
}

TEST_F(InputChange, AResultOfOtherInputsIsNoCurrentPick) {
    const TKIOResult old = k.GetSelectedKIOResult();
    k.SetAnchorVersion(TKIOAnchorVersion::ATTIKA);
    // The table of the earlier run is still there (the version selects no value), but a pick from it
    // would print the old product code.
    ASSERT_TRUE(k.IsCalculateDB());
    k.SetSelectedKIOResult(old);
    EXPECT_FALSE(k.IsSelectedKIOResultCurrent());
    k.CalculateDB();
    EXPECT_FALSE(k.IsSelectedKIOResultCurrent()); // still the pick from before the change

    TKio other;
    CalculateAndPick(other);
    other.SetAnchorVersion(TKIOAnchorVersion::ATTIKA);
    other.CalculateDB();
    TKIOModelResultDB db;
    other.GetKIOModelResultDB(db);
    k.SetSelectedKIOResult(PreselectKIOResult(db));
    EXPECT_FALSE(k.IsSelectedKIOResultCurrent()); // same numbers, another case
    EXPECT_TRUE(k.AreResultsCurrent());
}

} // namespace
