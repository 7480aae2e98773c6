#pragma once
// Lets a new version start with the settings of an earlier one: every save
// of the settings leaves a model named after the version's first two
// numbers in a folder shared by all versions; a section the settings lack
// is looked for in the most recent model of an earlier version.

#include "app/core/PersistanceParametres.h"

class TRecuperateurConfiguration : public TObjetInterfacable, public virtual IRecuperateurConfiguration
{
    CV_CLASSE(TRecuperateurConfiguration, TObjetInterfacable)
    CV_INTERFACES(TRecuperateurConfiguration, IRecuperateurConfiguration)

    // Moves the models of the former layout into the models folder.
    TRecuperateurConfiguration(const Ref<IInformationApplication>& AInformation, const Ref<IDossierSpecial>& ADossiers);

    // Empty when the special folders failed: the retriever then keeps and
    // offers nothing.
    virtual QString DossierModeles();
    virtual QString FichierModeleVersion();
    virtual bool ChercherModelePrecedent(QString& AFichier);

    // Raises when the model cannot be written (the settings' save ignores it).
    void EnregistrerModele(const TDocumentXml& ADocument) override;
    bool RecupererModelePrecedent(TDocumentXml& ADocument) override;

    // "2018_0" or "2017-3" as the version 2018.0 or 2017.3; false otherwise.
    static bool VersionDeNomModele(const QString& ANom, TypeVersion& AVersion);

private:
    TypeVersion VersionCourante() const;

    Ref<IInformationApplication> FInformation;
    Ref<IDossierSpecial> FDossiers;
};
