#include "app/core/JournalCommun.h"
#include "app/core/RapportErreur.h"

#include "core/results/Resultat.h"

#include "compat/rtl/DateTime.h"
#include "compat/rtl/Format.h"

#include <QFileInfo>
#include <QStringList>

TJournalHttpPeriodiqueSimple::TJournalHttpPeriodiqueSimple(const QString& ANom, const QString& ACheminModele, bool AQuotidien,
                                                           bool AHorodatage, bool AMessageActivation, Integer ATailleMaxMo,
                                                           Integer AParametre, const QString& ASuffixe)
    : TCustomJournal(ANom, ACheminModele, cOrdreParNom, false, ATailleMaxMo, false, TLiberation::ParLeProprietaire), FHorodatage(AHorodatage),
      FMessageActivation(AMessageActivation), FQuotidien(AQuotidien), FSuffixe(ASuffixe), FParametre(AParametre)
{
}

QString TJournalHttpPeriodiqueSimple::GetNomFichierCourant()
{
    const QFileInfo modele(NomFichierBase());
    const QString periode = FormatDateTime(FQuotidien ? QStringLiteral("yyyy-mm-dd") : QStringLiteral("yyyy-mm"), Now());
    const QString nom = modele.fileName();
    const qsizetype point = nom.lastIndexOf(u'.');
    return modele.path() + u'/' + periode + (point >= 0 ? nom.mid(point) : QString());
}

void TJournalHttpPeriodiqueSimple::EcrireLigne(const QString& ATexte)
{
    try {
        if (FHorodatage)
            EcrireTexte(Format(u"%s : %s%s", {FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss:zzz"), Now()),
                                              GetTexteIndentation(), ATexte}));
        else
            EcrireTexte(GetTexteIndentation() + ATexte);
    } catch (...) {
        // A journal never fails its caller: the line is lost.
    }
}

void TJournalHttpPeriodiqueSimple::SetActif(bool AValeur)
{
    const bool change = AValeur != GetActif();
    TCustomJournal::SetActif(AValeur);
    if (FMessageActivation && change)
        EcrireLigne((AValeur ? RS_JournalCommun::STraceActivee.Texte() : RS_JournalCommun::STraceDesactivee.Texte()) + FSuffixe);
}

QString TexteExceptionJournal(const Exception& E)
{
    auto* i = dynamic_cast<IInterface*>(const_cast<Exception*>(&E));
    const Ref<IExceptionAvecResultat> avecResultat = Supports<IExceptionAvecResultat>(i);
    const Ref<IResultat> resultat = avecResultat ? avecResultat->GetResultat() : Ref<IResultat>();
    if (!resultat)
        return E.Message();
    QStringList details;
    for (const Ref<IResultat>& r : resultat->GetResultats())
        details << r->GetMessage();
    QString texte = resultat->GetMessage();
    if (!details.isEmpty())
        texte += QStringLiteral(" (") + RS_JournalCommun::SDetail.Texte() + u' ' + details.join(QStringLiteral(" - ")) + u')';
    return texte;
}

TJournalException::TJournalException(const QString& ADossier)
    : TObjetInterfacable(TLiberation::ALaDerniereReference),
      FJournal(Nouveau<TJournalHttpPeriodiqueSimple>(QStringLiteral("JournalExceptions"),
                                                      ADossier + QStringLiteral("JournalExceptions/.log"), false, true, false, 5, 1,
                                                      QString()))
{
    FJournal->SetActif(true);
}

TJournalException::~TJournalException()
{
    Liberer(FJournal);
}

void TJournalException::JournaliserException(const Exception& E, const QString& AContexte)
{
    try {
        if (FJournal->GetActif())
            FJournal->Journaliser(Format(u"[%s][%s][%s] %s", {AContexte, E.ClassName(), QStringLiteral("00000000"),
                                                              TexteExceptionJournal(E)}));
    } catch (...) {
        // The line is lost.
    }
}

void TJournalException::JournaliserMessage(const QString& AContexte, const QString& ATexte)
{
    try {
        if (FJournal->GetActif())
            FJournal->Journaliser(Format(u"[%s] %s", {AContexte, ATexte}));
    } catch (...) {
        // The line is lost.
    }
}

void JournaliserRapportNonEnvoye(const Exception& E, const QString& ACommentaire)
{
    JournaliserException(E, QStringLiteral("RapportErreur"));
    if (!ACommentaire.isEmpty())
        JournaliserMessageException(QStringLiteral("RapportErreur"), ACommentaire);
}
