#pragma once
// When and where the base is archived automatically. The nine stored fields
// come from ParametresOB_Archivage.decl.toml; TParametresCPArchivage is the
// layer the products share (the defaults, the folder and its sub-folder
// rule), TParametresArchivage the product's (its archives go into an
// "Archives" folder).

#include "model/ParametresOB_Archivage.decl.h"

#include "compat/rtl/DateTime.h"

#include <QString>

#include <functional>

class TParametresCPArchivage : public TParametresArchivage_Base
{
    CV_CLASSE(TParametresCPArchivage, TParametresArchivage_Base)

    // The present moment; by default the clock's.
    using THorloge = std::function<TDateTime()>;

    // The archives go into ASousRepertoire beside the base's file, or into
    // the directories manager's folder, with ASousRepertoire appended when
    // AAjouterSousRepertoire.
    TParametresCPArchivage(const QString& ASousRepertoire, bool AAjouterSousRepertoire)
        : FSousRepertoire(ASousRepertoire), FAjouterSousRepertoire(AAjouterSousRepertoire)
    {
    }

    void SetHorloge(THorloge AHorloge) { FHorloge = std::move(AHorloge); }

    // Active, daily at 08:00, 15 archives, the default folder, the next one
    // due today at 08:00 (tomorrow when that is past and APasDansLePasse),
    // without photos, documents or letters.
    virtual void GetParametresParDefaut(TypeParametresArchivage& AParametres, bool APasDansLePasse) const;
    // The defaults stored directly: no snapshot, command or notification.
    void InitialiserParDefaut();
    TypeParametresArchivage GetParametres() const;
    // The directories manager's folder for "ARCHIVAGE", else the sub-folder
    // beside the base's file; empty when neither is known.
    QString RepertoireParDefaut() const;
    // An empty folder, or any with AForcer, becomes the default one, stored
    // directly; the folder is then created when missing.
    void VerifierRepertoire(bool AForcer);

private:
    TDateTime Maintenant() const { return FHorloge ? FHorloge() : Now(); }

    QString FSousRepertoire;
    bool FAjouterSousRepertoire;
    THorloge FHorloge;
};

class TParametresArchivage : public TParametresCPArchivage
{
    CV_CLASSE(TParametresArchivage, TParametresCPArchivage)

    TParametresArchivage() : TParametresCPArchivage(QStringLiteral("Archives"), false) {}
};
