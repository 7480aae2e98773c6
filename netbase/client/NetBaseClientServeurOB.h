#pragma once
// The product's net base for a base shared between the server and its
// clients: whether a base file may be read (and converted) by this version
// of the program, and the copy of a base's external files from another base
// file (the folder beside a base file, named after it without extension).

#include "model/nettables/NetBaseOB.h"

#include "core/trace/Progression.h"
#include "core/trace/ServicesApplication.h"

namespace RS_NetBaseClientServeurOB {
CV_RESOURCESTRING(NetBaseClientServeurOB, SVersionTropAncienne,
                  "%0:s ne permet pas de relire les bases enregistrées avec la version %1:s. Vous devez d'abord télécharger %2:s puis "
                  "ouvrir et enregistrer votre base.")
CV_RESOURCESTRING(NetBaseClientServeurOB, SConversionAdministrateur,
                  "Après une mise à jour, seul un administrateur en modification peut convertir une base.")
CV_RESOURCESTRING(NetBaseClientServeurOB, SCopieFichiersExternes, "Copie des fichiers externes")
CV_RESOURCESTRING(NetBaseClientServeurOB, SErreurCopieFichiersExternes, "Erreur de copie des fichiers externes de %s")
}

// Whether the connected user may convert a base: an administrator working
// in modification mode.
struct IDroitConversionBase : virtual IInterface
{
    CV_INTERFACE(IDroitConversionBase, IInterface, "{3E9B7C21-5A48-4D1F-9C06-B8E2D4F7A135}")
    virtual bool AdministrateurEnModification() = 0;
};

class TNetBaseClientServeurOB : public TNetBaseOB
{
    CV_CLASSE(TNetBaseClientServeurOB, TNetBaseOB)

    // AInformation gives the program's version and its commercial numbers;
    // without ADroitConversion no conversion is allowed.
    TNetBaseClientServeurOB(Integer ARang, TBaseXi* ABaseXi, Byte AOptions, const Ref<IPersonnalisationNetBase>& APersonnalisation,
                            const Ref<IInfosProduitNetBase>& AInfosProduit, const Ref<IInformationApplication>& AInformation,
                            const Ref<IDroitConversionBase>& ADroitConversion);

    Integer AccepterVersionFichier(Integer ACode, TClass AClasse, const TypeVersion& AVersion, Byte AProduit,
                                   Ref<IResultat>& AResultat) override;
    // Replaces the base's external files by those of ANomFichierSource.
    virtual void CopierDossierBase(const QString& ANomFichierSource, IProgression* AProgression);

    // The decision of AccepterVersionFichier after the inherited check
    // answered AReponse.
    static Integer DeciderVersionFichier(Integer AReponse, TClass AClasse, const TypeVersion& AVersion, Byte AProduit,
                                         IInformationApplication* AInformation, IDroitConversionBase* ADroit, Ref<IResultat>& AResultat);

private:
    Ref<IInformationApplication> FInformation;
    Ref<IDroitConversionBase> FDroitConversion;
};

// The external-files folder of a base file: its path without extension.
QString DossierFichiersExternes(const QString& ANomFichierBase);

// Makes the external-files folder of ANomFichierCible a copy of that of
// ANomFichierSource. The copy is made in a new folder beside, which then
// takes the place of the old one; the old one is deleted last, so a failed
// copy leaves the target's files as they were (and raises EInOutError).
void CopierFichiersExternes(const QString& ANomFichierSource, const QString& ANomFichierCible, IProgression* AProgression);
