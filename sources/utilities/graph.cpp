/*
 * Finds strongly connected components by a depth-first search that keeps its own stack of records,
 * and rewrites edge lists for the condensed, reversed or renumbered graph. During the search a
 * vertex has rank 0 while unseen, its visiting order while its component is open, and n+1
 * afterwards. A component closes only after the ones it leads to, so their class numbers exist
 * when its links are added.
 */
#include "utilities/graph.h"

#include <algorithm>
#include <utility>

namespace vorel {
namespace graph {

namespace {

// A visited vertex still waiting for its component.
struct WorkRecord {
  Vertex x;
  std::size_t parent;    // index of the parent record, noParent for a root
  std::size_t nextEdge;  // position of the next edge to follow
  std::uint64_t low;
};

const std::size_t noParent = ~std::size_t(0);

}  // namespace

// G must be another graph than this one, because its edges are cleared before the search reads
// any.
void OrientedGraph::cells(partition::Partition& pi, OrientedGraph* G) const {
  const std::size_t n = size();
  const std::uint64_t done = n + 1;  // rank of a vertex whose component is known
  pi.resize(n);
  if (G != nullptr)
    G->d_edges.clear();

  std::vector<std::uint64_t> rank(n, 0);
  std::vector<WorkRecord> records;
  std::vector<const EdgeList*> collected;

  for (Vertex r = 0; r < n; ++r) {
    if (rank[r] != 0)
      continue;
    rank[r] = 1;
    records.push_back(WorkRecord{r, noParent, 0, 1});
    // Ranks can restart for each root: vertices of earlier searches all have rank n+1 and no
    // records remain.
    std::uint64_t nextRank = 2;
    std::size_t current = records.size() - 1;

    for (;;) {
      const EdgeList& edges = d_edges[records[current].x];
      bool descended = false;
      while (records[current].nextEdge < edges.size()) {
        const Vertex t = edges[records[current].nextEdge++];
        if (rank[t] == 0) {
          rank[t] = nextRank++;
          records.push_back(WorkRecord{t, current, 0, rank[t]});
          current = records.size() - 1;
          descended = true;
          break;
        }
        if (rank[t] < records[current].low)  // a finished vertex (rank n+1) never lowers it
          records[current].low = rank[t];
      }
      if (descended)
        continue;

      // A copy, since the resize below drops the record while its parent index is still needed.
      const WorkRecord record = records[current];
      if (record.low == rank[record.x]) {  // record.x is the root of a component
        const std::uint64_t c = pi.new_class(record.x);
        collected.clear();
        // Closed components were cut off the stack, so the records from current upwards are
        // exactly this component.
        for (std::size_t i = current; i < records.size(); ++i) {
          const Vertex v = records[i].x;
          pi.addToClass(c, v);
          rank[v] = done;
          collected.push_back(&d_edges[v]);
        }
        records.resize(current);
        if (G != nullptr)
          G->addLinks(collected, pi);
      } else {
        // A search root keeps low 1, its own rank, and takes the branch above, so the parent index
        // is valid here. With edges 0 to 1, 1 to 0 and 1 to 2, class 0 is {2}; vertex 1 then
        // passes low 1 to vertex 0, giving class 1 = {0, 1}.
        WorkRecord& parent = records[record.parent];
        parent.low = std::min(parent.low, record.low);
      }
      if (record.parent == noParent)
        break;
      current = record.parent;
    }
  }
}

void OrientedGraph::addLinks(const std::vector<const EdgeList*>& lists,
                             const partition::Partition& pi) {
  const Vertex c = size();
  EdgeList targets;
  for (const EdgeList* list : lists)
    for (Vertex t : *list) {
      const Vertex target = pi.class_of(t);
      if (target != c)
        targets.push_back(target);
    }
  std::sort(targets.begin(), targets.end());
  targets.erase(std::unique(targets.begin(), targets.end()), targets.end());
  d_edges.push_back(std::move(targets));
}

void OrientedGraph::reverseEdges() {
  std::vector<EdgeList> reversed(size());
  for (Vertex x = 0; x < size(); ++x)
    for (Vertex y : d_edges[x])
      reversed[y].push_back(x);
  d_edges.swap(reversed);
}

// For n = 3, the list {1, 2} of vertex 0 becomes the list {0, 1} of vertex 2.
void OrientedGraph::reverseNumbering() {
  const std::size_t n = size();
  std::vector<EdgeList> renumbered(n);
  for (Vertex x = 0; x < n; ++x) {
    EdgeList& list = renumbered[n - 1 - x];
    list.reserve(d_edges[x].size());
    for (auto it = d_edges[x].rbegin(); it != d_edges[x].rend(); ++it)
      list.push_back(n - 1 - *it);
  }
  d_edges.swap(renumbered);
}

}  // namespace graph
}  // namespace vorel
