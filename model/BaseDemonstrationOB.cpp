#include "model/BaseDemonstrationOB.h"

#include "compat/rtl/DateTime.h"
#include "model/OBBaseXi.h"
#include "model/ParametresOB_Temps.h"
#include "model/TableOB_Cours.h"
#include "model/TableOB_Matiere.h"
#include "model/TableOB_Ponderation.h"
#include "model/TableOB_RelationCours.h"
#include "model/TableOB_Ressource.h"
#include "model/TableOB_Site.h"
#include "model/TableOB_Eleve.h"
#include "model/TableOB_RelationRessourceEleve.h"
#include "model/TableOB_TypologieCours.h"
#include "model/personnes/TableOB_RelationEleveResponsable.h"
#include "model/personnes/TableOB_Responsable.h"
#include "model/scolarite/TableOB_Partition.h"
#include "model/scolarite/TableOB_RelationRessourcePartition.h"

#include <QList>

using namespace Qt::StringLiterals;

namespace {

QString Numerote(const QString& APrefixe, Integer ANumero)
{
    return APrefixe + u" "_s + QString::number(ANumero).rightJustified(ANumero < 100 ? 2 : 3, u'0');
}

QList<Cardinal> Ressources(TXiRessource* ATable, TypeGenreRessource AGenre, const QString& APrefixe, Integer ANombre,
                           const QList<Cardinal>& ASites)
{
    QList<Cardinal> numeros;
    for (Integer i = 1; i <= ANombre; ++i) {
        TypeRessource r;
        ATable->ViderEnregistrement(r);
        r.Genre = AGenre;
        r.Nom = Numerote(APrefixe, i);
        if (AGenre == TypeGenreRessource::Salle && !ASites.isEmpty())
            r.NumeroSite = ASites.at((i - 1) % ASites.size());
        numeros.append(ATable->Creer(r));
    }
    return numeros;
}

} // namespace

void RemplirBaseDemonstration(TBaseXiOB* ABase, const TypeTaillesDemonstration& ATailles)
{
    TypeParametresTempsInitiaux cadre = ParametresTempsParDefaut(EncodeDate(2025, 9, 1));
    cadre.NombreSemaines = ATailles.NombreSemaines;
    ABase->ParametresTemps()->InitialiserParDefaut(cadre, EncodeDate(2025, 9, 1));

    const Ref<ITransactionBase> transaction = ABase->DebuterTransaction(true);
    try {
        QList<Cardinal> sites;
        for (Integer i = 1; i <= ATailles.Sites; ++i) {
            TypeSite s;
            ABase->Site()->ViderEnregistrement(s);
            s.Nom = i == 1 ? u"Site principal"_s : Numerote(u"Site"_s, i);
            s.EstParDefaut = i == 1;
            sites.append(ABase->Site()->Creer(s));
        }

        TypePonderation p;
        ABase->Ponderation()->ViderEnregistrement(p);
        p.Numerateur = 60;
        p.Denominateur = 60;
        const Cardinal ponderation = ABase->Ponderation()->Creer(p);
        ABase->Ponderation()->SetNumeroPonderationParDefaut(ponderation);

        TypeTypologieCours t;
        ABase->TypologieCours()->ViderEnregistrement(t);
        t.Nom = u"Aucun"_s;
        const Cardinal aucune = ABase->TypologieCours()->Creer(t);
        ABase->TypologieCours()->SetNumeroAucune(aucune);
        ABase->TypologieCours()->AjouterArticleInitial(aucune);

        QList<Cardinal> matieres;
        for (Integer i = 1; i <= ATailles.Matieres; ++i) {
            TypeMatiere m;
            ABase->Matiere()->ViderEnregistrement(m);
            m.Libelle = Numerote(u"Matière"_s, i);
            m.CodeMatiere = Numerote(u"M"_s, i).remove(u' ');
            matieres.append(ABase->Matiere()->Creer(m));
        }

        TXiRessource* ressources = ABase->Ressource();
        const QList<Cardinal> professeurs =
            Ressources(ressources, TypeGenreRessource::Professeur, u"Enseignant"_s, ATailles.Professeurs, sites);
        const QList<Cardinal> salles = Ressources(ressources, TypeGenreRessource::Salle, u"Salle"_s, ATailles.Salles, sites);
        const QList<Cardinal> classes =
            Ressources(ressources, TypeGenreRessource::Classe, u"Promotion"_s, ATailles.Classes, sites);

        // Each cohort split into its TD groups, the groups' resources bound to
        // the partition.
        QList<QList<Cardinal>> tdParClasse;
        for (qsizetype k = 0; k < classes.size(); ++k) {
            TypePartition pa;
            ABase->Partition()->ViderEnregistrement(pa);
            pa.Nom = u"Groupes TD"_s;
            pa.NumeroClasse = classes.at(k);
            pa.ListeNominative = true;
            const Cardinal partition = ABase->Partition()->Creer(pa);
            QList<Cardinal> tds;
            for (Integer g = 1; g <= ATailles.TDParClasse; ++g) {
                TypeRessource r;
                ressources->ViderEnregistrement(r);
                r.Genre = TypeGenreRessource::TD;
                r.Nom = Numerote(u"TD"_s, Integer(k + 1)) + u"-"_s + QString::number(g);
                const Cardinal td = ressources->Creer(r);
                TypeRelationRessourcePartition rp;
                ABase->RelationRessourcePartition()->ViderEnregistrement(rp);
                rp.NumeroRessource = td;
                rp.NumeroPartition = partition;
                ABase->RelationRessourcePartition()->Creer(rp);
                tds.append(td);
            }
            tdParClasse.append(tds);
        }

        // The students, each with one parent, in their cohort and one of its
        // TD groups.
        Integer numeroEleve = 0;
        for (qsizetype k = 0; k < classes.size(); ++k) {
            for (Integer e = 0; e < ATailles.ElevesParClasse; ++e) {
                ++numeroEleve;
                TypeEleve el;
                ABase->Eleve()->ViderEnregistrement(el);
                el.Nom = Numerote(u"Étudiant"_s, numeroEleve);
                el.Prenom = Numerote(u"Prénom"_s, e + 1);
                el.NumeroDOrdre = QString::number(numeroEleve);
                el.InfoNaissance.Date = EncodeDate(2005 + numeroEleve % 3, 1 + numeroEleve % 12, 1 + numeroEleve % 28);
                const Cardinal eleve = ABase->Eleve()->Creer(el);

                TypeResponsable re;
                ABase->Responsable()->ViderEnregistrement(re);
                re.Nom = el.Nom;
                re.Prenoms = Numerote(u"Parent"_s, numeroEleve);
                const Cardinal responsable = ABase->Responsable()->Creer(re);
                TypeRelationEleveResponsable er;
                ABase->RelationEleveResponsable()->ViderEnregistrement(er);
                er.NumeroEleve = eleve;
                er.NumeroResponsable = responsable;
                er.Niveau = 1;
                ABase->RelationEleveResponsable()->Creer(er);

                const QList<Cardinal>& tds = tdParClasse.at(k);
                struct Appartenance
                {
                    TypeGenreRessource Genre;
                    Cardinal Ressource;
                };
                QList<Appartenance> appartenances{{TypeGenreRessource::Classe, classes.at(k)}};
                if (!tds.isEmpty())
                    appartenances.append({TypeGenreRessource::TD, tds.at(e % tds.size())});
                for (const Appartenance& a : appartenances) {
                    TypeRelationRessourceEleve ap;
                    ABase->RelationRessourceEleve()->ViderEnregistrement(ap);
                    ap.GenreRessource = a.Genre;
                    ap.NumeroRessource = a.Ressource;
                    ap.NumeroEleve = eleve;
                    ABase->RelationRessourceEleve()->Creer(ap);
                }
            }
        }

        TypeDomaine annee;
        annee.AjouterIntervalle(1, ATailles.NombreSemaines);
        const Integer placesParJour = cadre.PlacesParHeure * cadre.HeuresParJour;
        for (Integer i = 0; i < ATailles.Cours; ++i) {
            TypeCours c;
            ABase->Cours()->ViderEnregistrement(c);
            c.Etat = TypeEtatCours::Pose;
            c.DomaineCours = annee;
            c.DomainePotentiel = annee;
            c.Duree = 2;
            // Five days of courses, two places each, in a rotating grid.
            c.Place = (i % 5) * placesParJour + ((i / 5) * 2) % (placesParJour - 2);
            c.NumeroMatiere = matieres.isEmpty() ? 0 : matieres.at(i % matieres.size());
            c.NumeroPonderationAvantApport = ponderation;
            c.NumeroPonderationApresApport = ponderation;
            c.NumeroTypologie = aucune;
            c.NumeroSite = sites.isEmpty() ? 0 : sites.at(i % sites.size());
            const Cardinal cours = ABase->Cours()->Creer(c);
            Integer ordre = 0;
            for (const QList<Cardinal>* liste : {&professeurs, &classes, &salles}) {
                if (liste->isEmpty())
                    continue;
                TypeRelationCours r;
                ABase->RelationCours()->ViderEnregistrement(r);
                r.NumeroCours = cours;
                r.NumeroRessource = liste->at(i % liste->size());
                r.NumeroOrdre = ordre++;
                r.DomaineRelation = annee;
                ABase->RelationCours()->Creer(r);
            }
        }
        transaction->Commit();
    } catch (...) {
        transaction->Rollback();
        throw;
    }
}
