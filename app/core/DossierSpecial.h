#pragma once
// The folder tree the program writes in outside its bases, under the
// machine's common data: company, product, kind of application, then one
// folder for all versions or one per version, with a folder per country and
// per execution context below it. An administrator moves the roots through
// the machine settings.

#include "core/trace/ServicesApplication.h"

#include "core/object/ObjetInterfacable.h"

class TDossierSpecial : public TObjetInterfacable, public virtual IDossierSpecial
{
    CV_CLASSE(TDossierSpecial, TObjetInterfacable)
    CV_INTERFACES(TDossierSpecial, IDossierSpecial)

    // Either may be nil.
    TDossierSpecial(const Ref<IInformationApplication>& AInformation, const Ref<IContexteExecution>& AContexte);

    QString DossierSpecial(Byte ARacine, TypeNiveauDossierSpecial ANiveau, Byte AFlags, const QString& ASousDossier = QString()) override;
    QString CheminDossier(Byte ARacine, const QString& ANomGenre, TypeNiveauDossierSpecial ANiveau, Byte AFlags,
                          const QString& ASousDossier = QString()) override;
    // Raises ENomContexteInvalide for a name that is not one folder name.
    QString DossierContexte(const Ref<IContexteExecution>& AContexte) override;
    QString DossierApplication() override { return FDossierApplication; }
    void SetDossierApplication(const QString& ADossier) override;

    const QString& RacineDonneesCommunes() const { return FRacineCommune; }
    const QString& RacineDocuments() const { return FRacineDocuments; }

    // The program's folder (the "bin" folder above "win64"), for tests.
    static void DefinirCheminProgramme(const QString& AChemin);

private:
    Ref<IInformationApplication> FInformation;
    QString FRacineCommune;
    QString FRacineDocuments;
    QString FDossierApplication;
};

// The folder of a program's own internal files: the common data root, then
// "CalvernSystems/_Interne/Applications/" and the given name, or the
// program's path made one folder name.
QString DossierApplicationsInternes(const QString& ANom = QString());
