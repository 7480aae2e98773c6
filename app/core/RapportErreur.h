#pragma once
// Error reports. An exception that reaches the toolkit's exception handler
// is dropped, shown as a plain message, or offered to the user, who may
// send a report: an XML document posted by a worker thread to the
// error-report service whose address the installation configures. Without
// an address nothing leaves the machine and the report goes to the
// exception journal.

#include "app/core/ServicesApplication.h"

#include "core/trace/ServicesApplication.h"

#include "compat/rtl/DateTime.h"
#include "compat/rtl/Exceptions.h"
#include "compat/rtl/Methode.h"
#include "compat/xml/DomXml.h"

#include <QDateTime>
#include <QList>
#include <QMap>

#include <atomic>
#include <memory>
#include <thread>

struct IFournisseurInformationsRapportErreur : virtual IInterface
{
    CV_INTERFACE(IFournisseurInformationsRapportErreur, IInterface, "{D7CD4D6D-E507-472E-A3E6-D7ACBDB91C2F}")
    virtual void AjouterInformations(QMap<QString, QString>& AInformations) = 0;
};

struct IGestionRapportErreur : virtual IInterface
{
    CV_INTERFACE(IGestionRapportErreur, IInterface, "{7910B3FD-17AA-4BCD-8508-0893E635466F}")
    virtual void GererException(TObject* ASender, Exception* E) = 0;
    virtual void AjouterFournisseur(const Ref<IFournisseurInformationsRapportErreur>& AFournisseur) = 0;
    virtual void EnleverFournisseur(const Ref<IFournisseurInformationsRapportErreur>& AFournisseur) = 0;
};

// The fixed identification of a report and what was gathered for it.
struct TypeContenuRapportErreur
{
    QString NomProduit;
    QString NomComposant;
    QString PaysDistrib;
    TypeVersion Version;
    Byte Plateforme = 1;
    QString AdresseErreur = QStringLiteral("00000000");
    QString Os;
    QString ClassName;
    QString CauseTechnique;
    QString Commentaire;
    QChar FormatDecimal = u',';
    QDateTime DateMachine;
    QString AffichageCourant;
    bool Debug = false;
    bool DisqueDistant = false;
    bool Admin = false;
};

// A report that no service receives: the exception and the user's
// comment go to the exception journal, when one is registered.
void JournaliserRapportNonEnvoye(const Exception& E, const QString& ACommentaire);

// The report document, UTF-8.
QByteArray DocumentRapportErreur(const TypeContenuRapportErreur& AContenu);
// "2018-03-05T14:07:09.120+01:00", or "Z" at UTC.
QString TexteDateMachine(const QDateTime& ADate);

// Posts one report from a worker thread and watches it from the idle
// processing; it leaves the registry once the thread has ended, answer and
// errors discarded.
class TServiceRapportErreur : public TServiceCalvernNonReentrant
{
    CV_CLASSE(TServiceRapportErreur, TServiceCalvernNonReentrant)

    TServiceRapportErreur() = default;
    ~TServiceRapportErreur() override;

    // The test address of the common options when switched on, else the
    // address the machine settings give; empty when there is none.
    static QString AdresseRapport();
    // Starts the post and registers the service; false (nothing sent)
    // without an address.
    bool Envoyer(const QByteArray& ADocument, const QString& AAdresse);
    bool ExecuterService() override;
    bool Termine() const { return FEtat && FEtat->Fini; }

private:
    struct TEtat
    {
        std::atomic<bool> Fini{false};
    };
    std::shared_ptr<TEtat> FEtat;
    std::thread FFil;
    Ref<IServiceCalvern> FMoiMeme;
};

class TGestionRapportErreur : public TObjetInterfacable, public virtual IGestionRapportErreur
{
    CV_CLASSE(TGestionRapportErreur, TObjetInterfacable)
    CV_INTERFACES(TGestionRapportErreur, IGestionRapportErreur)

    // Becomes the toolkit's exception handler until destroyed.
    TGestionRapportErreur(const Ref<IInformationApplication>& AInformation, const QList<TClass>& AClassesIgnorees,
                          const QList<TClass>& AClassesSimples);
    ~TGestionRapportErreur() override;

    // 1 shown plainly (tested first), 2 dropped, 0 offered as a report.
    Integer ClasserException(const Exception& E) const;
    // Builds and posts a report; any failure is swallowed.
    void EnvoyerRapport(const Exception& E, TDateTime ADate, const QString& ACommentaire);
    // What EnvoyerRapport would send.
    TypeContenuRapportErreur ContenuRapport(const Exception& E, TDateTime ADate, const QString& ACommentaire);

    void GererException(TObject* ASender, Exception* E) override { TraiterException(ASender, E); }
    void AjouterFournisseur(const Ref<IFournisseurInformationsRapportErreur>& AFournisseur) override;
    void EnleverFournisseur(const Ref<IFournisseurInformationsRapportErreur>& AFournisseur) override;

protected:
    // What the user sees: the graphical client decides.
    virtual void TraiterException(TObject* ASender, Exception* E) = 0;

private:
    void SurException(TObject* ASender, Exception* E) { GererException(ASender, E); }

    Ref<IInformationApplication> FInformation;
    QList<Ref<IFournisseurInformationsRapportErreur>> FFournisseurs;
    QList<TClass> FClassesIgnorees;
    QList<TClass> FClassesSimples;
    TMethode<void(TObject*, Exception*)> FAncienGestionnaire;
};
