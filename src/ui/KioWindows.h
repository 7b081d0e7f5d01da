#pragma once

// The windows of the program, created once at start in a fixed order and kept until the end: main
// window, splash, result overview, settings, project settings, information, update dialog, proof
// details, the three detail pictures, print preview, message box. The main window comes first and is
// the parent of every dialog; the splash is a window of its own.

#include <memory>

class TMainForm;
class TSplashScreenForm;
class TSettingsForm;
class TKioProjectSettingsForm;
class TInformationForm;
class TDetailInformationKioForm;
class TDetailInformationWindForm;
class TDetailInformationImageForm;
class TMessageBox;
class TKioResultForm;
class TKioResultDetailsForm;
class TUpdaterForm;
class TUpdateStartupCheck;
class TQuorixFrxPrintPreviewForm;

class TKioWindows {
public:
    // withSplash false: the main window shows at once (automation). The start-up update check runs
    // as soon as the windows exist.
    explicit TKioWindows(bool withSplash);
    ~TKioWindows();
    TKioWindows(const TKioWindows&) = delete;
    TKioWindows& operator=(const TKioWindows&) = delete;

    TMainForm* MainForm() const { return FMainForm.get(); }
    TSplashScreenForm* SplashScreen() const { return FSplashScreen.get(); }
    TSettingsForm* SettingsForm() const { return FSettingsForm; }
    TKioProjectSettingsForm* ProjectSettingsForm() const { return FProjectSettingsForm; }
    TInformationForm* InformationForm() const { return FInformationForm; }
    TDetailInformationKioForm* DetailInformationKioForm() const { return FDetailKioForm; }
    TDetailInformationWindForm* DetailInformationWindForm() const { return FDetailWindForm; }
    TDetailInformationImageForm* DetailInformationImageForm() const { return FDetailImageForm; }
    TMessageBox* MessageBox() const { return FMessageBox; }
    TKioResultForm* ResultForm() const { return FResultForm; }
    TKioResultDetailsForm* ResultDetailsForm() const { return FResultDetailsForm; }
    TUpdaterForm* UpdaterForm() const { return FUpdaterForm; }
    TUpdateStartupCheck* UpdateStartupCheck() const { return FUpdateStartupCheck; }
    TQuorixFrxPrintPreviewForm* PrintPreviewForm() const { return FPrintPreviewForm; }

private:
    std::unique_ptr<TMainForm> FMainForm;
    std::unique_ptr<TSplashScreenForm> FSplashScreen;
    // Children of the main window.
    TKioResultForm* FResultForm = nullptr;
    TSettingsForm* FSettingsForm = nullptr;
    TKioProjectSettingsForm* FProjectSettingsForm = nullptr;
    TInformationForm* FInformationForm = nullptr;
    TUpdaterForm* FUpdaterForm = nullptr;
    TUpdateStartupCheck* FUpdateStartupCheck = nullptr;
    TKioResultDetailsForm* FResultDetailsForm = nullptr;
    TDetailInformationKioForm* FDetailKioForm = nullptr;
    TDetailInformationWindForm* FDetailWindForm = nullptr;
    TDetailInformationImageForm* FDetailImageForm = nullptr;
    TQuorixFrxPrintPreviewForm* FPrintPreviewForm = nullptr;
    TMessageBox* FMessageBox = nullptr;
};
