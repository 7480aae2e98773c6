#include "core/trace/Journal.h"

#include "core/trace/JournalOutils.h"
#include "compat/win/CVDirectory.h"
#include "compat/win/CVPath.h"

#include "compat/rtl/SysUtils.h"
#include "core/object/DictionnaireExtensions.h"
#include "core/serialization/FormateurTexte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>

using cv_journaux::EstNomFichierSimple;

namespace {

// Name -> journal. The registry does not count references: a journal
// leaves it when it is destroyed.
class TRegistreJournaux : public TClasseFinalisable
{
public:
    static QHash<QString, TCustomJournal*>& Journaux()
    {
        if (!FJournaux) {
            FJournaux = new QHash<QString, TCustomJournal*>();
            Enregistrer<TRegistreJournaux>();
        }
        return *FJournaux;
    }
    static QHash<QString, TCustomJournal*>* SiExistant() { return FJournaux; }

    // At program end the journals still registered are freed.
    static void Finaliser()
    {
        while (FJournaux && !FJournaux->isEmpty()) {
            const auto premier = FJournaux->begin();
            TCustomJournal* journal = premier.value();
            FJournaux->erase(premier);
            Liberer(journal);
        }
        delete FJournaux;
        FJournaux = nullptr;
    }

private:
    static inline QHash<QString, TCustomJournal*>* FJournaux = nullptr;
};

} // namespace

// ---------------------------------------------------------------------------
// Exception journal

void JournaliserException(const Exception& E, const QString& AContexte)
{
    Ref<IJournalException> journal;
    if (TSingletonDictionnaireExtensions::TryGet(journal))
        journal->JournaliserException(E, AContexte);
}

void JournaliserMessageException(const QString& AContexte, const QString& ATexte)
{
    Ref<IJournalException> journal;
    if (TSingletonDictionnaireExtensions::TryGet(journal))
        journal->JournaliserMessage(AContexte, ATexte);
}

// ---------------------------------------------------------------------------
// TCustomJournal

TCustomJournal::TCustomJournal(const QString& ANom, const QString& ANomFichier, Byte AOrdreFichiers, bool AActif,
                               Integer ATailleMaxMo, bool AOptionAdministration, TLiberation ALiberation)
    : TObjetInterfacable(ALiberation),
      FNom(ANom),
      FNomFichier(ANomFichier),
      FActif(AActif),
      FTailleMaxMo(ATailleMaxMo),
      FOptionAdministration(AOptionAdministration),
      FOrdreFichiers(AOrdreFichiers)
{
    if (!FNom.isEmpty())
        TRegistreJournaux::Journaux().insert(FNom, this);
}

TCustomJournal::~TCustomJournal()
{
    LibererCache();
    if (FNom.isEmpty())
        return;
    QHash<QString, TCustomJournal*>* journaux = TRegistreJournaux::SiExistant();
    if (journaux) {
        const auto it = journaux->constFind(FNom);
        if (it != journaux->cend() && it.value() == this)
            journaux->erase(it);
    }
}

void TCustomJournal::LibererCache()
{
    TCacheFormateurFichierTexte* cache = FCache;
    FCache = nullptr;
    Liberer(cache);
}

TCustomJournal* TCustomJournal::ChercherJournal(const QString& ANom)
{
    QHash<QString, TCustomJournal*>* journaux = TRegistreJournaux::SiExistant();
    return journaux ? journaux->value(ANom, nullptr) : nullptr;
}

void TCustomJournal::JournaliserDansJournal(const QString& ANom, const QString& AFormat,
                                            std::initializer_list<TVarRec> AArgs)
{
    if (TCustomJournal* journal = ChercherJournal(ANom))
        journal->JournaliserFormat(AFormat, AArgs);
}

void TCustomJournal::Journaliser(const QString& ATexte)
{
    if (FActif)
        EcrireLigne(ATexte);
}

void TCustomJournal::JournaliserFormat(const QString& AFormat, std::initializer_list<TVarRec> AArgs)
{
    if (FActif)
        Journaliser(Format(AFormat, AArgs));
}

void TCustomJournal::Indenter()
{
    FIndentation += 2;
}

void TCustomJournal::Desindenter()
{
    if (FIndentation > 1)
        FIndentation -= 2;
}

void TCustomJournal::SetActif(bool AValeur)
{
    FActif = AValeur;
}

QString TCustomJournal::GetCheminFichier(const QString& ANom)
{
    return TPath::Make(ExtractFilePath(FNomFichier), ANom + ExtractFileExt(FNomFichier), false);
}

QString TCustomJournal::GetNomFichierCourant()
{
    return FNomFichier;
}

TypeInfosFichiers TCustomJournal::ListerFichiers()
{
    const QDir dossier(TPath::Make(ExtractFilePath(FNomFichier), QString(), true));
    const QFileInfoList entrees = dossier.entryInfoList({u'*' + ExtractFileExt(FNomFichier)},
                                                        QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
    const bool parDate = FOrdreFichiers == cOrdreParDate;
    const auto avant = [parDate](const TypeInfosFichier& a, const TypeInfosFichier& b) {
        return parDate ? a.Date < b.Date : QString::compare(a.Nom, b.Nom, Qt::CaseSensitive) < 0;
    };
    TypeInfosFichiers resultat;
    for (const QFileInfo& entree : entrees) {
        TypeInfosFichier info;
        info.Nom = entree.fileName();
        info.Date = TDateTime::FromQDateTime(entree.lastModified());
        info.Taille = entree.size();
        // In front of the entries of equal key.
        resultat.insert(std::lower_bound(resultat.begin(), resultat.end(), info, avant), info);
    }
    return resultat;
}

bool TCustomJournal::Purger()
{
    // A negative budget counts as none: taken as a limit it would delete
    // the whole family, the current file included.
    if (FTailleMaxMo <= 0)
        return false;
    const Int64 limite = Int64(FTailleMaxMo) * 1048576;
    bool supprime = false;
    try {
        const QString dossier = TPath::Make(ExtractFilePath(FNomFichier), QString(), true);
        const TypeInfosFichiers fichiers = ListerFichiers();
        Int64 total = 0;
        for (qsizetype i = fichiers.size() - 1; i >= 0; --i) {
            total += fichiers[i].Taille;
            if (total <= limite)
                continue;
            const QString chemin = TPath::Make(dossier, fichiers[i].Nom, false);
            // A file still open would only lose its name, and the lines
            // written to it afterwards.
            if (FCache && QFileInfo(FCache->NomFichier()).absoluteFilePath() == QFileInfo(chemin).absoluteFilePath())
                LibererCache();
            if (QFile::remove(chemin))
                supprime = true;
        }
    } catch (...) {
        // The purge stops; the journal goes on.
    }
    return supprime;
}

void TCustomJournal::SupprimerFichier(const QString& ANom)
{
    try {
        if (!EstNomFichierSimple(ANom + ExtractFileExt(FNomFichier)))
            return;
        const QString chemin = GetCheminFichier(ANom);
        if (FCache && QString::compare(FCache->NomFichier(), chemin, Qt::CaseInsensitive) == 0)
            LibererCache();
        QFile::remove(chemin);
    } catch (...) {
        // Deleting is best effort.
    }
}

Ref<IFormatter> TCustomJournal::GetFormateur()
{
    const QString nom = GetNomFichierCourant();
    TDirectory::CreateDirectory(ExtractFilePath(nom));
    if (!QFileInfo::exists(nom))
        Purger();
    // After the purge, which may have closed the cache's file.
    if (!FCache)
        FCache = Nouveau<TCacheFormateurFichierTexte>(GetEntete());
    return FCache->GetFormateur(nom);
}

void TCustomJournal::EcrireTexte(const QString& ATexte)
{
    GetFormateur()->EcrireString(ATexte);
}
