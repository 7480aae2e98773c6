#pragma once
// The administration event journal: events an administrator reviews
// (connections refused, services started, configuration changes...), each
// with categories, a status code, a message and a time stamp, in
// "JournauxAdmin/JournalAdmin.xml" of the application data folder. Past
// 999 events the 500 oldest go into a numbered archive
// ("JournalAdmin_<n>.xml", newest listed first, at most 49 kept), so the
// current file stays between 500 and 1000 events.
//
// Writing and reading never raise: an event that cannot be written is lost,
// a view that cannot be built is none. Creation raises when the journal
// cannot be saved.

#include "core/serialization/XmlDocument.h"
#include "core/trace/ServicesApplication.h"

#include "compat/rtl/Types.h"
#include "core/object/ObjetInterfacable.h"

#include <QDateTime>
#include <QString>

#include <functional>

// An event object: it writes its own content into the event's element.
struct IEvenementJournal : virtual IFSSerialisableXml
{
    CV_INTERFACE(IEvenementJournal, IFSSerialisableXml, "{F31F45F0-DE67-4F49-BD61-6D4B84B04619}")
    virtual QString GetMessage() = 0;
};

struct IAdminJournalEvenement : virtual IInterface
{
    CV_INTERFACE(IAdminJournalEvenement, IInterface, "{24A6FF4A-5EB8-4B68-8A9A-7972CABB2CAF}")
    virtual void Journaliser(const TStringDynArray& ACategories, Integer AStatut, const QString& AMessage) = 0;
    virtual void JournaliserEvenement(const TStringDynArray& ACategories, Integer AStatut,
                                      const Ref<IEvenementJournal>& AEvenement) = 0;
    virtual QString GetNomFichier() = 0;
    virtual QString GetJournalXml(const TStringDynArray& ACategories, Integer AIndice) = 0;
    virtual TNoeudXml GetJournalNoeud(const TStringDynArray& ACategories, Integer AIndice) = 0;
    virtual QString MarquerTexte(const QString& ATexte) = 0;
};

struct ISourceJournalEvenements : virtual IInterface
{
    CV_INTERFACE(ISourceJournalEvenements, IInterface, "{DFF49C21-9B87-4347-9238-F965F93028EA}")
    virtual TDocumentXml GetJournal(const TStringDynArray& ACategories, Integer AIndice) = 0;
};

// The local time of writing, with its offset from UTC.
using THorlogeJournalAdmin = std::function<QDateTime()>;

class TAdminServeurJournalEvenement : public TObjetInterfacable,
                                      public virtual ISourceJournalEvenements,
                                      public virtual IAdminJournalEvenement
{
    CV_CLASSE(TAdminServeurJournalEvenement, TObjetInterfacable)
    CV_INTERFACES(TAdminServeurJournalEvenement, ISourceJournalEvenements, IAdminJournalEvenement)

    static constexpr Integer cNbEvenementsMax = 1000;       // reaching it rotates
    static constexpr Integer cNbEvenementsArchives = 500;   // the oldest, per archive
    static constexpr Integer cNbJournauxPrecedentsMax = 50; // reaching it trims the list

    // The journal lives in "JournauxAdmin" of the service's application data
    // folder; without a service, EIntfCastError. The clock gives the time of
    // each event (the process's clock, Maintenant(), in local time, when
    // none). Self-freeing: the application registers it as an extension.
    explicit TAdminServeurJournalEvenement(const Ref<IDossierSpecial>& ADossierSpecial,
                                           THorlogeJournalAdmin AHorloge = nullptr);

    // Loads the journal (a new one, saved at once, when the file is missing
    // or not a journal), then trims the archive list.
    void Initialiser() override;

    // IAdminJournalEvenement
    void Journaliser(const TStringDynArray& ACategories, Integer AStatut, const QString& AMessage) override;
    void JournaliserEvenement(const TStringDynArray& ACategories, Integer AStatut,
                              const Ref<IEvenementJournal>& AEvenement) override;
    QString GetNomFichier() override { return FNomFichier; }
    // The events having one of the categories (all with none), of the
    // current journal (index 0) or of the k-th archive listed (k = 1 the
    // newest), under a "ROOT" that tells whether a newer ("JOURNALPRECEDENT")
    // and an older ("JOURNALSUIVANT") journal exist. Categories are matched
    // with "/", "." and double quotes removed, on both sides. None when that
    // journal does not exist.
    TNoeudXml GetJournalNoeud(const TStringDynArray& ACategories, Integer AIndice) override;
    QString GetJournalXml(const TStringDynArray& ACategories, Integer AIndice) override;
    QString MarquerTexte(const QString& ATexte) override;

    // ISourceJournalEvenements: a document whose root is the view; an empty
    // document when there is none.
    TDocumentXml GetJournal(const TStringDynArray& ACategories, Integer AIndice) override;

    const QString& Dossier() const { return FDossier; }

private:
    void Charger();
    void ChargerSiBesoin();
    void NouveauJournal();
    void Ecrire(const TStringDynArray& ACategories, Integer AStatut, const QString& AMessage,
                const Ref<IEvenementJournal>& AEvenement) noexcept;
    void Archiver();
    void ElaguerJournauxPrecedents(bool AEnregistrer);
    TNoeudXml JournauxPrecedents() const;
    // The file of the k-th archive listed (from 1), empty when that archive
    // does not exist.
    QString FichierArchive(Integer AIndice) const;
    QString TexteDate() const;
    void Enregistrer(const TDocumentXml& ADocument, const QString& ANomFichier) const;

    QString FModeleArchive;
    TDocumentXml FDocument;
    TNoeudXml FEvents;
    TNoeudXml FNbEvents; // the text node of "NBEVENTS"
    QString FNomFichier;
    QString FDossier;
    TDocumentXml FDocumentLecture;
    THorlogeJournalAdmin FHorloge;
};
