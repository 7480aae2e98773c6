#pragma once
// A user base and its network base over the ".profils" format, with
// helpers that load articles as a read or the server would, and that write
// and read the base through a memory stream.

#include "admin/net/InstanciateurBaseUTI.h"

#include "tests/support/Octets.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace essai_uti_net {

inline Ref<IInfosProduitNetBase> Infos(Byte AProduit, Byte APays = 0)
{
    return NouveauRef<IInfosProduitNetBase, TInfosProduitNetBaseFixes>(VersionDe({2026, 1, 0, 7}), u"ORBALIS"_s, AProduit, 1, APays);
}

struct BaseUTI
{
    // The base as this client sets it up: product 4, none other accepted,
    // version 5.0.1.0, or AVersion when given.
    explicit BaseUTI(Byte AProduit = 4, const TypeVersion& AVersion = {}, Byte APays = 0, bool AMonoServeur = false)
    {
        Xi = Nouveau<TBaseXiUTI>(0, true, false);
        Xi->ServeursDonnees()->SetModeMonoServeur(AMonoServeur);
        Net = Nouveau<TNetBaseUTI>(0, Xi, 0, NouveauRef<IPersonnalisationNetBase, TInstanciateurBaseUTI>(2), Infos(AProduit, APays));
        Net->DefinirVersionEtProduit(4, 0, 0);
        Net->SetVersionBase(AVersion.Numeros.isEmpty() ? Net->GetVersionApplication() : AVersion, false);
    }
    ~BaseUTI()
    {
        Liberer(Net);
        Liberer(Xi);
    }
    BaseUTI(const BaseUTI&) = delete;
    BaseUTI& operator=(const BaseUTI&) = delete;

    TBaseXiUTI* Xi = nullptr;
    TNetBaseUTI* Net = nullptr;

    template <class TTable, class T>
    static Cardinal Charger(TTable* ATable, T AArticle)
    {
        if (ATable->DernierIdent() < AArticle.Ident)
            ATable->SetDernierIdent(AArticle.Ident);
        return ATable->AppliquerCreation(AArticle);
    }
    Cardinal Utilisateur(Cardinal AIdent, const QString& ALogin, const QString& ANom)
    {
        TypeUtilisateur u;
        Xi->Utilisateurs()->InitialiserEnregistrement(u);
        u.Ident = AIdent;
        u.LoginUtilisateur = TypeLoginChiffre::Create(ALogin);
        u.Nom = ANom;
        return Charger(Xi->Utilisateurs(), u);
    }
    Cardinal Groupe(Cardinal AIdent, const QString& ANom, TypeGenreAutorisation AAutorisation, const TBytes& ADroits = {})
    {
        TypeGroupeUtilisateurs g;
        Xi->Groupes()->InitialiserEnregistrement(g);
        g.Ident = AIdent;
        g.Nom = ANom;
        g.Autorisations = AAutorisation;
        g.Droits[TypeGenreClientMetier::GCM_KRT] = ADroits;
        g.ConnexionAutorisee[TypeGenreClientMetier::GCM_KRT] = true;
        return Charger(Xi->Groupes(), g);
    }
    Cardinal Serveur(Cardinal AIdent, const QString& ANom)
    {
        TypeServeurDonnees s;
        Xi->ServeursDonnees()->InitialiserEnregistrement(s);
        s.Ident = AIdent;
        s.GUID = u'{' + ANom + u'}';
        s.NomSysteme = ANom;
        return Charger(Xi->ServeursDonnees(), s);
    }
    Cardinal Affectation(Cardinal AIdent, Cardinal AUtilisateur, Cardinal AServeur, Cardinal AGroupe)
    {
        TypeAffectationUtilisateur a;
        Xi->Affectations()->InitialiserEnregistrement(a);
        a.Ident = AIdent;
        a.NumeroUtilisateur = AUtilisateur;
        a.NumeroServeurDonnees = AServeur;
        a.NumeroGroupeUtilisateurs = AGroupe;
        return Charger(Xi->Affectations(), a);
    }

    QByteArray Flux()
    {
        TMemoryStream m;
        const Ref<IResultat> r = Net->EcrireBaseDansStream(&m, 0);
        EXPECT_FALSE(r && r->EstErreur()) << (r ? r->GetMessage().toStdString() : std::string());
        return QByteArray(static_cast<const char*>(m.Memory()), m.Size());
    }
    // The message of the refusal, empty when the read succeeded.
    QString LireFlux(const QByteArray& AOctets)
    {
        TMemoryStream m;
        m.WriteBuffer(AOctets.constData(), AOctets.size());
        m.SetPosition(0);
        Ref<IFormatter> f(Nouveau<TBinaryFormatter>(TEncoding::UTF8(), &m));
        try {
            const Ref<IResultat> r = Net->LireBaseDepuisStream(f.Get(), 1);
            return r && r->EstErreur() ? MessageComplet(r.Get()) : QString();
        } catch (const EResultat& E) {
            return E.FResultat ? MessageComplet(E.FResultat.Get()) : E.Message();
        } catch (const Exception& E) {
            return E.Message();
        }
    }
    // The same through a ".profils" file in AChemin's folder.
    QString LireFichier(const QByteArray& AOctets, const QString& ADossier)
    {
        const QString nom = ADossier + u"/essai.profils"_s;
        QFile f(nom);
        if (!f.open(QIODevice::WriteOnly) || f.write(AOctets) != AOctets.size())
            return u"écriture impossible"_s;
        f.close();
        try {
            const Ref<IResultat> r = Net->LireBaseDepuisFichiers(nom);
            return r && r->EstErreur() ? MessageComplet(r.Get()) : QString();
        } catch (const EResultat& E) {
            return E.FResultat ? MessageComplet(E.FResultat.Get()) : E.Message();
        } catch (const Exception& E) {
            return E.Message();
        }
    }
    static QString MessageComplet(IResultat* AResultat)
    {
        QString texte = AResultat->GetMessage();
        for (const Ref<IResultat>& r : AResultat->GetTousLesResultats())
            if (r)
                texte += u" | "_s + r->GetMessage();
        return texte;
    }
};

} // namespace essai_uti_net

using namespace essai_uti_net;
