#pragma once

// The project data dialog: name, company, address, reviser and date of the open project.

#include "TabOrderDialog.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class TKioProject;

class TKioProjectSettingsForm : public TTabOrderDialog {
    Q_OBJECT
public:
    static constexpr int MaxTabOrder = 8;

    explicit TKioProjectSettingsForm(QWidget* parent = nullptr);

    // The project whose header the dialog edits (not owned).
    void SetKioProject(TKioProject* project) { FKioProject = project; }
    void TranslationToFormObjects();
    void FillFromProject();
    void ApplyToProject();
    void OnClickOK();
    void OnClickCancel();

protected:
    void showEvent(QShowEvent* event) override;

private:
    TKioProject* FKioProject = nullptr;
    QLineEdit *EditJPSFProject, *EditJPSFCompany, *EditJPSFCompanyAdress, *EditJPSFCompanyReviser;
    QDateEdit* TimeEditJPSFDate;
    QLabel *LblJPSFProject, *LblJPSFCompany, *LblJPSFCompanyAdress, *LblJPSFCompanyReviser, *LblJPSFDate;
    QPushButton *BtOK, *BtCancel;
    double FShownDate = 0; // project date as shown, to keep its time of day when the day is unchanged
};
