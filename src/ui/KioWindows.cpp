#include "KioWindows.h"

#include "DetailInformationImage.h"
#include "DetailInformationKio.h"
#include "DetailInformationWind.h"
#include "Information.h"
#include "KioProjectSettings.h"
#include "Main.h"
#include "QuorixMessageBox.h"
#include "Settings.h"
#include "SplashScreen.h"

TKioWindows::TKioWindows(bool withSplash) {
    FMainForm = std::make_unique<TMainForm>();
    TMainForm* main = FMainForm.get();
    FSplashScreen = std::make_unique<TSplashScreenForm>();
    // Result overview: built with the calculation workflow.
    FSettingsForm = new TSettingsForm(main);
    FProjectSettingsForm = new TKioProjectSettingsForm(main);
    FInformationForm = new TInformationForm(main);
    // Update dialog and proof details: built with the calculation workflow.
    FDetailKioForm = new TDetailInformationKioForm(main);
    FDetailWindForm = new TDetailInformationWindForm(main);
    FDetailImageForm = new TDetailInformationImageForm(main);
    // Print preview: built with the printing workflow.
    FMessageBox = new TMessageBox(main);

    main->SetSettingsForm(FSettingsForm);
    main->SetProjectSettingsForm(FProjectSettingsForm);
    main->SetInformationForm(FInformationForm);
    main->SetDetailInformationForms(FDetailKioForm, FDetailWindForm, FDetailImageForm);
    main->SetMessageBox(FMessageBox);
    main->SetSplashScreen(withSplash ? FSplashScreen.get() : nullptr);
}

// Destroyed in reverse order: the splash, then the main window with its dialogs.
TKioWindows::~TKioWindows() = default;
