#include "KioWindows.h"

#include "DetailInformationImage.h"
#include "DetailInformationKio.h"
#include "DetailInformationWind.h"
#include "Information.h"
#include "KioProjectSettings.h"
#include "KioResultDetailsForm.h"
#include "KioResultForm.h"
#include "Main.h"
#include "QuorixFrxPrintPreviewForm.h"
#include "QuorixMessageBox.h"
#include "Settings.h"
#include "SplashScreen.h"
#include "UpdaterForm.h"

TKioWindows::TKioWindows(bool withSplash) {
    FMainForm = std::make_unique<TMainForm>();
    TMainForm* main = FMainForm.get();
    FSplashScreen = std::make_unique<TSplashScreenForm>();
    FResultForm = new TKioResultForm(main);
    FSettingsForm = new TSettingsForm(main);
    FProjectSettingsForm = new TKioProjectSettingsForm(main);
    FInformationForm = new TInformationForm(main);
    FUpdaterForm = new TUpdaterForm(main);
    FResultDetailsForm = new TKioResultDetailsForm(FResultForm);
    FDetailKioForm = new TDetailInformationKioForm(main);
    FDetailWindForm = new TDetailInformationWindForm(main);
    FDetailImageForm = new TDetailInformationImageForm(main);
    FPrintPreviewForm = new TQuorixFrxPrintPreviewForm(main);
    FMessageBox = new TMessageBox(main);

    FResultForm->SetResultDetailsForm(FResultDetailsForm);
    main->SetResultForm(FResultForm);
    main->SetSettingsForm(FSettingsForm);
    main->SetProjectSettingsForm(FProjectSettingsForm);
    main->SetInformationForm(FInformationForm);
    main->SetUpdaterForm(FUpdaterForm);
    main->SetDetailInformationForms(FDetailKioForm, FDetailWindForm, FDetailImageForm);
    main->SetPrintPreviewForm(FPrintPreviewForm);
    main->SetMessageBox(FMessageBox);
    main->SetSplashScreen(withSplash ? FSplashScreen.get() : nullptr);
    // Every dialog that exists now takes the texts of the current language.
    main->ApplyLanguage();

    // One version query at once, not waiting for it; a later release opens the update dialog 6 s on.
    FUpdateStartupCheck = new TUpdateStartupCheck(FUpdaterForm, main);
    FUpdateStartupCheck->Start();
}

// Destroyed in reverse order: the splash, then the main window with its dialogs.
TKioWindows::~TKioWindows() = default;
