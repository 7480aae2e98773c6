#include "model/BaseDemonstrationOB.h"

#include "compat/rtl/DateTime.h"
#include "model/OBBaseXi.h"
#include "model/ParametresOB_Temps.h"
#include "model/TableOB_AutorisationProfesseur.h"
#include "model/TableOB_Cours.h"
#include "model/TableOB_Entete.h"
#include "model/TableOB_Matiere.h"
#include "model/TableOB_Ponderation.h"
#include "model/TableOB_RelationCours.h"
#include "model/TableOB_Ressource.h"
#include "model/TableOB_Site.h"
#include "model/TableOB_Eleve.h"
#include "model/TableOB_RelationRessourceEleve.h"
#include "model/TableOB_TypologieCours.h"
#include "model/notation/TableOB_CalendrierNotation.h"
#include "model/notation/TableOB_Devoir.h"
#include "model/notation/TableOB_GenreNotation.h"
#include "model/notation/TableOB_NiveauMention.h"
#include "model/notation/TableOB_NoteDEleve.h"
#include "model/notation/TableOB_PeriodeNotation.h"
#include "model/notation/TableOB_RelationPeriodeNotationServiceNotation.h"
#include "model/notation/TableOB_RelationRessourceServiceNotation.h"
#include "model/notation/TableOB_ServiceNotation.h"
#include "model/personnes/TableOB_RelationEleveResponsable.h"
#include "model/scolarite/TableOB_AbsenceEleve.h"
#include "model/scolarite/TableOB_Entreprise.h"
#include "model/scolarite/TableOB_Etablissement.h"
#include "model/scolarite/TableOB_MaitreDeStage.h"
#include "model/scolarite/TableOB_RelationStageMaitreDeStage.h"
#include "model/scolarite/TableOB_Stage.h"
#include "model/TableOB_MotifAbsence.h"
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

        // The other default articles: the principal header, the predefined
        // teachers' profile, the main establishment.
        TypeEnteteCP en;
        ABase->Entete()->ViderEnregistrement(en);
        en.OrigineCreation = TypeOrigineCreationEntete::OCE_Pre_Principal;
        en.Libelle = u"Principal"_s;
        ABase->Entete()->SetNumeroEntetePrincipal(ABase->Entete()->Creer(en));
        TypeAutorisationProfesseur pr;
        ABase->AutorisationProfesseur()->ViderEnregistrement(pr);
        pr.OrigineCreation = TypeOrigineCreationAutorisationProfesseur::OCAPr_Pre_Profil1;
        pr.Libelle = u"Profil prédéfini"_s;
        ABase->AutorisationProfesseur()->Creer(pr);
        TypeEtablissement et;
        ABase->Etablissement()->ViderEnregistrement(et);
        et.Nom = TXiEtablissement::NomParDefaut();
        et.RangEtablissement = CRangEtablissementPrincipal;
        ABase->Etablissement()->SetNumeroEtablissementPrincipal(ABase->Etablissement()->Creer(et));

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

        const Integer placesParJour = cadre.PlacesParHeure * cadre.HeuresParJour;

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
        QList<QList<Cardinal>> elevesParClasse;
        for (qsizetype k = 0; k < classes.size(); ++k) {
            elevesParClasse.append(QList<Cardinal>());
            for (Integer e = 0; e < ATailles.ElevesParClasse; ++e) {
                ++numeroEleve;
                TypeEleve el;
                ABase->Eleve()->ViderEnregistrement(el);
                el.Nom = Numerote(u"Étudiant"_s, numeroEleve);
                el.Prenom = Numerote(u"Prénom"_s, e + 1);
                el.NumeroDOrdre = QString::number(numeroEleve);
                el.InfoNaissance.Date = EncodeDate(2005 + numeroEleve % 3, 1 + numeroEleve % 12, 1 + numeroEleve % 28);
                const Cardinal eleve = ABase->Eleve()->Creer(el);
                elevesParClasse.last().append(eleve);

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

        // Grading: two semesters, the grading kinds, per cohort its services
        // (one per subject it follows) active in both semesters, one
        // assignment per service and semester graded for every student.
        TypeCalendrierNotation cn;
        ABase->CalendrierNotation()->ViderEnregistrement(cn);
        cn.Libelle = u"Semestres"_s;
        const Cardinal calendrier = ABase->CalendrierNotation()->Creer(cn);
        QList<Cardinal> periodes;
        for (Integer i = 1; i <= 2; ++i) {
            TypePeriodeNotation pn;
            ABase->PeriodeNotation()->ViderEnregistrement(pn);
            pn.Libelle = u"Semestre "_s + QString::number(i);
            pn.Abrev = u"S"_s + QString::number(i);
            pn.NumeroCalendrierNotation = calendrier;
            pn.DateDebut = i == 1 ? EncodeDate(2025, 9, 1) : EncodeDate(2026, 1, 19);
            pn.DateFin = i == 1 ? EncodeDate(2026, 1, 18) : EncodeDate(2026, 6, 7);
            periodes.append(ABase->PeriodeNotation()->Creer(pn));
        }
        QList<Cardinal> genres;
        for (const QString& libelle : {u"Contrôle continu"_s, u"Examen"_s}) {
            TypeGenreNotation gn;
            ABase->GenreNotation()->ViderEnregistrement(gn);
            gn.Libelle = libelle;
            gn.Abreviation = libelle.left(2).toUpper();
            gn.Defaut = genres.isEmpty();
            genres.append(ABase->GenreNotation()->Creer(gn));
        }
        const TypeMention mentions[] = {TypeMention::MentionA, TypeMention::MentionB, TypeMention::MentionC,
                                        TypeMention::MentionD, TypeMention::MentionE};
        for (Integer i = 0; i < 5; ++i) {
            TypeNiveauMention nm;
            ABase->NiveauMention()->ViderEnregistrement(nm);
            nm.Niveau = mentions[i];
            nm.Mention = QString(QChar(u'A' + i));
            nm.NoteEquivMin = 18.0 - 2.0 * i;
            nm.PourcentMin = 90 - 10 * i;
            ABase->NiveauMention()->Creer(nm);
        }
        for (qsizetype k = 0; k < classes.size() && !matieres.isEmpty(); ++k) {
            for (Integer j = 0; j < ATailles.ServicesParClasse; ++j) {
                TypeServiceNotation sn;
                ABase->ServiceNotation()->ViderEnregistrement(sn);
                sn.NumeroMatiere = matieres.at((k * ATailles.ServicesParClasse + j) % matieres.size());
                sn.Coefficient = 1;
                const Cardinal service = ABase->ServiceNotation()->Creer(sn);
                TypeRelationRessourceServiceNotation rs;
                ABase->RelationRessourceServiceNotation()->ViderEnregistrement(rs);
                rs.NumeroRessource = classes.at(k);
                rs.NumeroServiceNotation = service;
                ABase->RelationRessourceServiceNotation()->Creer(rs);
                for (qsizetype pi = 0; pi < periodes.size(); ++pi) {
                    TypeRelationPeriodeNotationServiceNotation ps;
                    ABase->RelationPeriodeNotationServiceNotation()->ViderEnregistrement(ps);
                    ps.NumeroServiceNotation = service;
                    ps.NumeroPeriodeNotation = periodes.at(pi);
                    ps.NumeroCalendrierNotation = calendrier;
                    ps.PeriodeActive = true;
                    ps.CoefficientService = 1;
                    ABase->RelationPeriodeNotationServiceNotation()->Creer(ps);

                    TypeDevoir d;
                    ABase->Devoir()->ViderEnregistrement(d);
                    d.NumeroServiceNotation = service;
                    d.NumeroGenreNotation = genres.at(pi % genres.size());
                    d.DateDevoir = pi == 0 ? EncodeDate(2025, 12, 1) : EncodeDate(2026, 5, 4);
                    d.Coefficient = 1;
                    d.Bareme = 20;
                    const Cardinal devoir = ABase->Devoir()->Creer(d);
                    const QList<Cardinal>& eleves = elevesParClasse.at(k);
                    for (qsizetype e = 0; e < eleves.size(); ++e) {
                        TypeNoteDEleve n;
                        ABase->NoteDEleve()->ViderEnregistrement(n);
                        n.NumeroDevoir = devoir;
                        n.NumeroEleve = eleves.at(e);
                        n.Note = double((e * 7 + k * 3 + j + pi) % 21);
                        ABase->NoteDEleve()->Creer(n);
                    }
                }
            }
        }

        // Absences: every fifth student misses two half-days, one per semester.
        QList<Cardinal> motifs;
        for (const QString& libelle : {u"Maladie"_s, u"Sans motif"_s}) {
            TypeMotifAbsence ma;
            ABase->MotifAbsence()->ViderEnregistrement(ma);
            ma.Libelle = libelle;
            ma.EstActifAbsence = true;
            ma.EstJustifieAbsence = motifs.isEmpty();
            ma.EstParDefautAbsence = motifs.isEmpty();
            motifs.append(ABase->MotifAbsence()->Creer(ma));
        }
        const Integer demiJournee = placesParJour / 2;
        Integer rang = 0;
        for (const QList<Cardinal>& eleves : elevesParClasse) {
            for (const Cardinal eleve : eleves) {
                if (rang++ % 5 != 0)
                    continue;
                for (Integer fois = 0; fois < 2; ++fois) {
                    TypeAbsenceEleve ab;
                    ABase->AbsenceEleve()->ViderEnregistrement(ab);
                    ab.NumeroEleve = eleve;
                    ab.NumeroMotifAbsence = motifs.at((rang + fois) % motifs.size());
                    const Cardinal semaine = Cardinal(1 + (rang + fois * ATailles.NombreSemaines / 2) % ATailles.NombreSemaines);
                    const Integer jour = rang % 5;
                    ab.SemaineDebut = semaine;
                    ab.SemaineFin = semaine;
                    ab.PlaceDebut = jour * placesParJour;
                    ab.PlaceFin = jour * placesParJour + demiJournee - 1;
                    ABase->AbsenceEleve()->Creer(ab);
                }
            }
        }

        // Internships: the first two students of each cohort, with a company,
        // its internship supervisor and a tutoring teacher.
        QList<Cardinal> entreprises;
        QList<Cardinal> maitres;
        for (Integer i = 1; i <= ATailles.Entreprises; ++i) {
            TypeEntreprise en;
            ABase->Entreprise()->ViderEnregistrement(en);
            en.Nom = Numerote(u"Entreprise"_s, i);
            entreprises.append(ABase->Entreprise()->Creer(en));
            TypeMaitreDeStage ms;
            ABase->MaitreDeStage()->ViderEnregistrement(ms);
            ms.Nom = Numerote(u"Maître de stage"_s, i);
            ms.Prenoms = Numerote(u"Prénom"_s, i);
            maitres.append(ABase->MaitreDeStage()->Creer(ms));
        }
        Integer numeroStage = 0;
        for (const QList<Cardinal>& eleves : elevesParClasse) {
            for (qsizetype e = 0; e < eleves.size() && e < 2 && !entreprises.isEmpty(); ++e) {
                TypeStage st;
                ABase->Stage()->ViderEnregistrement(st);
                st.NumeroEtudiant = eleves.at(e);
                st.NumeroEntreprise = entreprises.at(numeroStage % entreprises.size());
                st.NumeroEnseignantTuteur = professeurs.isEmpty() ? 0 : professeurs.at(numeroStage % professeurs.size());
                st.Sujet = Numerote(u"Stage"_s, numeroStage + 1);
                const Cardinal stage = ABase->Stage()->Creer(st);
                TypeRelationStageMaitreDeStage sm;
                ABase->RelationStageMaitreDeStage()->ViderEnregistrement(sm);
                sm.NumeroStage = stage;
                sm.NumeroMaitreDeStage = maitres.at(numeroStage % maitres.size());
                ABase->RelationStageMaitreDeStage()->Creer(sm);
                ++numeroStage;
            }
        }

        TypeDomaine annee;
        annee.AjouterIntervalle(1, ATailles.NombreSemaines);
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
