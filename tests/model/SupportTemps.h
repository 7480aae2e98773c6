#pragma once
// A base holding the time frame and the hour labels, wired to an in-memory
// transaction provider that records modification commands, with a
// subscriber of every parameter event.

#include "model/ParametresOB_LibelleHeure.h"
#include "model/ParametresOB_Temps.h"

#include "core/xi/BaseXiMemoire.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

using namespace Qt::StringLiterals;

class TBaseTempsTest : public TBaseXi
{
    CV_CLASSE(TBaseTempsTest, TBaseXi)

    explicit TBaseTempsTest(Integer ANumero = 1) : TBaseXi(ANumero) {}

    TParametresTemps* Temps = nullptr;
    TParametresLibelleHeure* Libelles = nullptr;

protected:
    void CreerParametres() override
    {
        AjouterParametres(Temps = Nouveau<TParametresTemps>());
        AjouterParametres(Libelles = Nouveau<TParametresLibelleHeure>(Temps));
    }
    void CreerTables() override {}
};

// A frame of APlacesParHeure x AHeuresParJour places a day.
inline TypeParametresTempsInitiaux Cadre(TDateTime APremiereDate, Cardinal AJours = JoursLundiASamedi, Integer APlacesParHeure = 2,
                                         Integer AHeuresParJour = 10, Integer ANombreSemaines = 52)
{
    TypeParametresTempsInitiaux c;
    c.PremiereDate = APremiereDate;
    c.JoursOuvres = TJourOB::CardinalEnEnsembleJoursOB(AJours);
    c.PlacesParHeure = APlacesParHeure;
    c.HeuresParJour = AHeuresParJour;
    c.NombreSemaines = ANombreSemaines;
    return c;
}

// The base, its provider, and what was published.
struct TBaseTempsFixture : ::testing::Test
{
    TBaseTempsTest* Base = Nouveau<TBaseTempsTest>();
    Ref<TBaseTransMemoire> Trans = NouveauRef<TBaseTransMemoire>(Base);
    QStringList Evenements;

    TBaseTempsFixture()
    {
        Base->Publisher()->Abonner(TypeCallbackNotification::De<&TBaseTempsFixture::Recevoir>(this), {CEvenementParametresBase});
    }
    ~TBaseTempsFixture() override
    {
        TBaseTransMemoire::Attacher(Base, nullptr);
        Liberer(Base);
    }
    void Attacher() { TBaseTransMemoire::Attacher(Base, Trans); }
    void Recevoir(TPublisher*, const TStringDynArray& AChemin, void*) { Evenements << AChemin.join(u'/'); }

    TParametresTemps* Temps() const { return Base->Temps; }
    TParametresLibelleHeure* Libelles() const { return Base->Libelles; }
};
